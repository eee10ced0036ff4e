/*
 * Sells a groova party of one of three lengths for glim. The constructor turns each offer into a
 * button that carries its price, and a tap on it leads to Buy. Buy checks the balance, takes the
 * glim, closes the popup, starts the party and grants experience, in that order.
 */
#include "game/park/lots/entrance/BuyGroovaPopup.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/ui/widgets/GlimPrice.h"
#include "platform/host/WallClock.h"

namespace {

// The same for all three offers, whatever they cost.
constexpr int XP_FOR_A_PARTY = 5;

} // namespace

// One row of the popup. `ledgerSource` is the label under which the spending is recorded.
struct BuyGroovaPopup::Offer {
    const char* title;
    const SimpleButtonColor* color;
    int glim;
    int minutes;
    const char* ledgerSource;
};

BuyGroovaPopup::BuyGroovaPopup() {
    needsGlimLabel = belongsToPark = true;
    Setup(Config::POPUP_WIDTH, 206);
    AddTitle("Start a groova party?");
    AddText(KJFonts::MEDIUM, "A groova keeps animals awake\nand doubles their earnings!", {0, height / 2 - 36});

    AddOffer({"1 Minute", &SimpleButtonColor::Cyan, 1, 1, "BuyGroova_small"}, 30);
    AddOffer({"1 Hour", &SimpleButtonColor::Purple, 10, 60, "BuyGroova_medium"}, -6);
    AddOffer({"8 Hours", &SimpleButtonColor::Pink, 50, 8 * 60, "BuyGroova_large"}, -42);

    AddButton("Cancel", {62, 30}, SimpleButtonColor::Red, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}

void BuyGroovaPopup::AddOffer(const Offer& offer, float offerY) {
    SimpleButton* button = AddButton(offer.title, {90, 36}, *offer.color, {0, offerY});
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, GlimPrice(offer.glim)), 5, -4);
    button->GuardByProtectedMode();
    // The offer is captured by value, because the constructor passes temporaries that are gone
    // long before a tap.
    button->SignalTap.Connect(this, [this, offer] { Buy(offer); });
}

void BuyGroovaPopup::Buy(const Offer& offer) {
    // A player who is short of glim is told so, and the popup stays open with nothing spent.
    // Having exactly the price is enough.
    if (Core::playerData->glim < offer.glim) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    Core::accountant->ModifyGlim(-offer.glim, offer.ledgerSource);
    Dismiss();
    // The party's length is given in clock ticks: the one-hour offer is 60 * 60 = 3600 seconds'
    // worth.
    Core::accountant->StartGroova(offer.minutes * 60 * platform::WallClock::TICKS_PER_SECOND);
    Core::playerData->IncreaseXP(XP_FOR_A_PARTY);
}
