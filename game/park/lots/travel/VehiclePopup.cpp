/*
 * Builds the popups that sell a region's vehicle and carries the player's answer to
 * VehiclePurchase. ShowFor picks the class, the base constructor lays out picture, title, cost and
 * answers, and the derived constructors add what their kind needs, placed relative to those parts.
 * The ordinary purchase is gated by the region's own check on the Buy button. The premium one
 * checks the balance and asks for confirmation in a second popup.
 */
#include "game/park/lots/travel/VehiclePopup.h"

#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PlayerData.h"
#include "game/park/lots/travel/Aircraft.h"
#include "game/park/lots/travel/Travel.h"
#include "game/park/lots/travel/VehiclePurchase.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/GlimPrice.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr Vector2 BUTTON_SIZE{62, 30};

// The price is the one shown on the offer button, so the player confirms and pays the same figure.
// The balance is tested here because BuyWithGlim charges without looking.
void AskToSpendGlim(RegionData* region, int glimPrice) {
    if (Core::playerData->glim < glimPrice) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    auto* alert = Make<AlertPopup>("Buy Aircraft Now?",
                                   fmt::format("Are you sure you want to\nspend {} GROOVAGLIM to buy\nthe {} now?",
                                               glimPrice, region->aircraft.title),
                                   120.0f, CanCancel::Yes);
    alert->needsGlimLabel = alert->belongsToPark = true;
    // Captures by value, because the handler runs after this function has returned.
    alert->OnOk([=] {
        VehiclePurchase::BuyWithGlim(region, glimPrice);
        FXPlayer::BuyAircraft(&region->aircraft);
    });
    // The alert replaces the sale popup, so cancelling opens a new one, with its prices worked out
    // afresh.
    alert->cancelButton->SignalTap.Connect(alert, [=] { VehiclePopup::ShowFor(region); });
    Core::popupManager->CloseThenShowPopup(alert);
}

} // namespace

void VehiclePopup::ShowFor(RegionData* region) {
    if (region->isSpaceRegion)
        Core::popupManager->Show<SpacecraftPopup>(region);
    else if (region->slug == "Farm")
        Core::popupManager->Show<AircraftBalloonPopup>(region);
    else
        Core::popupManager->Show<AircraftPopup>(region);
}

// The layout's costY and buttonY count from the bottom of the sheet, while content is placed from
// its middle, hence the subtraction of half the height. On a sheet 200 high, a costY of 52 becomes
// -48.
VehiclePopup::VehiclePopup(RegionData* region, const Layout& layout) : _region(region) {
    belongsToPark = true;
    auto* aircraft = Make<Aircraft>(&region->aircraft);
    aircraft->shouldAnimate = false;
    // The sheet grows with the picture. A sprite 100 high at a scale of 0.75 counts as 75, and an
    // extraHeight of 140 makes the sheet 215 high.
    const float aircraftHeight = aircraft->mainSprite->height() * layout.vehicleScale;
    Setup(Config::POPUP_WIDTH, aircraftHeight + layout.extraHeight);

    // Lowered by half the vehicle's height, so that vehicleY gives the place of its middle rather
    // than its foot.
    auto* display = Place<FContainer>(contentContainer, {0, layout.vehicleY - aircraftHeight / 2});
    display->SetScale(layout.vehicleScale);
    display->AddChild(aircraft->CreateShadow());
    display->AddChild(aircraft);

    const DualLabel* title = AddTitle(fmt::format("Buy the {}?", region->aircraft.title));
    AddText(KJFonts::MEDIUM, fmt::format("Use this to rescue animals\nfrom the {} region.", region->title),
            {0, title->y() - 18})
        ->SetAlpha(0.9f);
    AddCost(layout.costY - height / 2);
    AddAnswers(layout.buttonY - height / 2);
}

void VehiclePopup::AddCost(float y) {
    const int price = VehiclePurchase::Price(_region);
    _costLabel = Make<MultiDualLabel>();
    if (_region->isSpaceRegion)
        _costLabel->AddLabel(KJFonts::SMALL_BOLD, fmt::format("COST: {}", price), KJColors::SPACECOIN);
    else
        _costLabel->AddLabel(KJFonts::SMALL_BOLD, "COST: " + KJUtils::Commafy(price), KJColors::LIGHT_YELLOW);
    _costLabel->AddLabel(KJFonts::SMALL_BOLD, FundsGlyphFor(TravelTo(_region)));
    _costLabel->Align(0.5f);
    _costLabel->SetPosition(0.5f, y - 1.5f);

    // The backdrop is sized from the finished text, so the label is built first. It joins the
    // container only afterwards, to lie over the backdrop.
    Place<FSliceSprite>(contentContainer, {0, y - 2}, "UI/Rounded2", _costLabel->textWidth() + 10, 14, 4, 4, 4, 4)
        ->SetColor(KJColors::POPUP_BROWN);
    contentContainer->AddChild(_costLabel);
}

void VehiclePopup::AddAnswers(float y) {
    // Shares out the width that the two buttons leave. At a width of 160 the spare is 36, so x is
    // 6 + 29 = 35. With half a button being 31, that leaves a gap of 8 between them.
    const float x = (width - 2 * BUTTON_SIZE.x) / 6 + 29;
    AddButton("Nope", BUTTON_SIZE, SimpleButtonColor::Red, {-x, y})->SignalTap.Connect(this, &Popup::Dismiss);
    _buyButton = AddButton("Buy!", BUTTON_SIZE, SimpleButtonColor::Green, {x, y});
    // Given as a function rather than a value, so the answer can be asked for again while the
    // popup is open.
    _buyButton->SetEnableCheck({this, [this] { return _region->CheckIsPurchasable(); }});
    _buyButton->SignalTap.Connect(this, &VehiclePopup::HandleBuy);
}

// Buy takes the price without checking funds, so this relies on the button being enabled only when
// the region is purchasable.
void VehiclePopup::HandleBuy() {
    VehiclePurchase::Buy(_region);
    Dismiss();
    FXPlayer::BuyAircraft(&_region->aircraft);
}

// Placed from the Buy button, so it can be called only once the base constructor has run. The
// captured price is the one printed on the button.
void VehiclePopup::AddPremiumOffer(int glimPrice) {
    SimpleButton* button = AddButton("", {width - 15, 24}, SimpleButtonColor::Cyan, {0, _buyButton->y() - 29});
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, "WANT IT NOW? " + GlimPrice(glimPrice)), 0, 2);
    button->GuardByProtectedMode();
    button->SignalTap.Connect(this, [this, glimPrice] { AskToSpendGlim(_region, glimPrice); });
}

// Has neither a requirement line nor a premium offer, so it needs less extra height than the other
// two kinds.
AircraftBalloonPopup::AircraftBalloonPopup(RegionData* region)
    : VehiclePopup(region, {.extraHeight = 125, .vehicleY = 7, .costY = 52, .buttonY = 22}) {
    needsCoinsLabel = true;
}

AircraftPopup::AircraftPopup(RegionData* region)
    : VehiclePopup(region, {.extraHeight = 160, .vehicleY = 29, .costY = 75, .buttonY = 47}) {
    needsCoinsLabel = true;
    // Counted once, so the requirement line and the explanation of a refusal give the same number
    // while this popup is open.
    const int missingAnimals = VehiclePurchase::MissingAnimals(region);
    AddRequirement(missingAnimals);
    AddPremiumOffer(VehiclePurchase::GlimPrice(region));
    // The flag lets the disabled button take taps, and the signal below turns such a tap into an
    // explanation.
    _buyButton->canTapWhileDisabled = true;
    _buyButton->SignalDisabledTap.Connect(this, [this, missingAnimals] { ExplainRefusal(missingAnimals); });
}

// Sits 18 above the cost label, which the base constructor must have made. Both states start from
// the popup's brown: more red and a blink while animals are lacking, more green once the
// requirement is met.
void AircraftPopup::AddRequirement(int missingAnimals) {
    const std::string status = missingAnimals > 0 ? fmt::format("RESCUE {} MORE ANIMALS", missingAnimals) : "DONE!";
    DualLabel* label = AddText(KJFonts::SMALL, fmt::format("REQUIRES: {} VIVAR\n({})", _region->tier->name, status),
                               {0, _costLabel->y() + 18});
    Color color = KJColors::POPUP_BROWN;
    if (missingAnimals > 0) {
        color.r += 0.3f;
        label->Blink(color);
        _costLabel->SetAlpha(0.5f);
    } else {
        color.g += 0.3f;
        label->mainLabel->SetColor(color);
    }
}

// Animals are named before coins. A player who lacks both 5 animals and the money hears only of
// the animals, and coins are given as the reason once the count is zero.
void AircraftPopup::ExplainRefusal(int missingAnimals) {
    if (missingAnimals == 0) {
        KJUtils::ShowNeedsCoins();
        return;
    }
    auto* alert = Make<AlertPopup>("",
                                   fmt::format("You need to rescue\n{} more animals\nbefore you can buy\nthe {}!",
                                               missingAnimals, _region->aircraft.title),
                                   100.0f, CanCancel::No);
    alert->messageLabel->SetY(alert->messageLabel->y() + 8);
    alert->belongsToPark = true;
    // Captures the region rather than this popup, which has been closed by the time the player
    // taps OK.
    alert->OnOk([region = _region] { ShowFor(region); });
    Core::popupManager->CloseThenShowPopup(alert);
}

SpacecraftPopup::SpacecraftPopup(RegionData* region)
    : VehiclePopup(region, {.vehicleScale = 0.75f, .extraHeight = 140, .vehicleY = 17, .costY = 77, .buttonY = 48}) {
    needsGlimLabel = needsSpaceCoinsLabel = true;
    AddPremiumOffer(VehiclePurchase::GlimPrice(region));
    _buyButton->canTapWhileDisabled = true;
    // This kind adds no animal requirement, so a refused tap is explained by space coins alone.
    _buyButton->SignalDisabledTap.Connect(KJUtils::ShowNeedsSpaceCoins);
}
