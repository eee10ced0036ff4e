/*
 * Offers one toy for one pen, at a price in coins or in glim. Coins are charged as soon as the
 * button is tapped, while glim first goes through a question that takes this popup's place. Both
 * ways charge the player themselves and then meet in CompletePurchase, which hands the toy to the
 * pen through ToyShop. Cancelling the question opens a new popup for the same toy and pen.
 */
#include "game/collectibles/toys/BuyToyPopup.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/collectibles/toys/ToyShop.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/desktop/Analytics.h"

#include <fmt/core.h>

namespace {

constexpr float COST_Y = -7;

// Both currencies enter the ledger under the same source, so the source alone does not tell them
// apart; the stats do.
std::string LedgerSource(const ToyData* toy) {
    return "buyToy_" + toy->name;
}

// Takes no money: the caller must have charged the player already. The currency is just a word for
// the analytics event, and the burst is the same for coins and glim.
void CompletePurchase(const ToyData* toy, PenData* pen, std::string_view stat, const std::string& currency) {
    Core::statsData->ModifyStat(stat, 1);
    if (Config::ANALYTICS_ENABLED) {
        platform::Analytics::Send("Bought_Toy", {{"name", toy->name},
                                                 {"purchase", currency},
                                                 {"region_count", Core::vivarData->countNormalRegionsUnlocked()},
                                                 {"space_count", Core::vivarData->countSpaceRegionsUnlocked()}});
    }
    FXPlayer::DoGlimBurst();
    ToyShop::SetToy(pen, toy);
}

} // namespace

BuyToyPopup::BuyToyPopup(const ToyData* toy, PenData* pen) : _toy(toy), _pen(pen) {
    belongsToPark = needsCoinsLabel = needsGlimLabel = true;
    Setup(Config::POPUP_WIDTH, 160);
    AddTitle("Buy a " + toy->title + "?");
    AddDescription();
    AddCost();
    AddButtons();
}

void BuyToyPopup::AddDescription() {
    DualLabel* message = AddText(KJFonts::MEDIUM, _toy->description, {0, height / 2 - 27});
    message->SetAnchor(0.5f, 1);
    message->SetAlpha(0.9f);

    // Centres the picture between the bottom of the description and the cost line. The text is
    // anchored at its top, so one that starts at 53 and is 20 tall ends at 33, and the picture
    // lands at (33 - 7) / 2 = 13. A longer description pushes it down.
    auto* figure =
        Place<FContainer>(contentContainer, {0, std::round((message->y() - message->textHeight() + COST_Y) / 2)});
    figure->SetScale(2);
    // Without it a white ball would melt into the paper.
    FSprite* shadow = ToyShop::MakePicture(_toy);
    shadow->SetColor({0, 0, 0, 0.25f});
    // The figure is scaled by 2, so this half point shows as a whole point to the right and down.
    // The shadow is added before the picture in order to lie beneath it.
    shadow->SetPosition(0.5f, -0.5f);
    figure->AddChild(shadow);
    figure->AddChild(ToyShop::MakePicture(_toy));
}

void BuyToyPopup::AddCost() {
    auto* cost = Place<MultiDualLabel>(contentContainer, {0.5f, COST_Y + 0.5f});
    cost->AddLabel(KJFonts::SMALL_BOLD, "COST: " + KJUtils::Commafy(_toy->coinCost), KJColors::LIGHT_YELLOW);
    cost->AddLabel(KJFonts::SMALL_BOLD, KJFonts::COIN_WITH_SPACE);
    cost->Align(0.5f);

    // The plate takes its width from the finished cost text, so it has to be made after it and
    // then moved behind it.
    auto* plate =
        Place<FSliceSprite>(contentContainer, {0, COST_Y}, "UI/Rounded2", cost->textWidth() + 10, 14, 4, 4, 4, 4);
    plate->SetColor(KJColors::POPUP_BROWN);
    plate->MoveBehindOtherNode(cost);
}

void BuyToyPopup::AddButtons() {
    constexpr Vector2 SIZE{62, 30};
    // In a popup 150 wide this gives 26 / 6 + 29, about 33.3. The two buttons, each 62 wide, then
    // sit on either side of the centre with a gap of about 4.7 between them.
    const Vector2 position{(width - 2 * SIZE.x) / 6 + 29, 47 - height / 2};

    SimpleButton* buy = AddButton("Buy!", SIZE, SimpleButtonColor::Green, position);
    buy->canTapWhileDisabled = true;
    // This is where the coin balance is tested, as BuyForCoins charges without looking. The glim
    // button has no such check and leaves the test to ConfirmBuyForGlim.
    buy->SetEnableCheck({this, [this] { return Core::playerData->coins >= _toy->coinCost; }});
    buy->SignalTap.Connect(this, &BuyToyPopup::BuyForCoins);
    buy->SignalDisabledTap.Connect(KJUtils::ShowNeedsCoins);

    AddButton("Nope", SIZE, SimpleButtonColor::Red, {-position.x, position.y})
        ->SignalTap.Connect(this, &Popup::Dismiss);

    const std::string offer = "BUY FOR GROOVAGLIM? " + KJUtils::Commafy(_toy->glimCost) + KJFonts::GLIM_WITH_SPACE;
    SimpleButton* buyForGlim = AddButton("", {width - 15, 24}, SimpleButtonColor::Cyan, {0, position.y - 29});
    buyForGlim->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, offer), 0, 1.5f);
    buyForGlim->GuardByProtectedMode();
    buyForGlim->SignalTap.Connect(this, &BuyToyPopup::ConfirmBuyForGlim);
}

void BuyToyPopup::BuyForCoins() {
    Core::accountant->ModifyCoins(-_toy->coinCost, LedgerSource(_toy));
    Dismiss();
    CompletePurchase(_toy, _pen, "BuyToyForCoins", "coins");
}

// A player without enough glim is told so and no question is asked. A balance equal to the price
// passes.
void BuyToyPopup::ConfirmBuyForGlim() {
    if (Core::playerData->glim < _toy->glimCost) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    const std::string question =
        fmt::format("Are you sure you want to\nspend {} GROOVAGLIM to buy\na {} now?", _toy->glimCost, _toy->title);
    auto* alert = Make<AlertPopup>("Buy Now?", question, 120.0f, CanCancel::Yes);
    alert->belongsToPark = alert->needsGlimLabel = true;
    // The handlers capture the toy and the pen instead of this popup, which closes before the
    // question is answered. The copied Ref keeps the pen alive until then.
    alert->OnOk([toy = _toy, pen = _pen] {
        Core::accountant->ModifyGlim(-toy->glimCost, LedgerSource(toy));
        CompletePurchase(toy, pen, "BuyToyForGlim", "glim");
    });
    alert->cancelButton->SignalTap.Connect(
        alert, [toy = _toy, pen = _pen] { Core::popupManager->Show<BuyToyPopup>(toy, pen); });
    manager->CloseThenShowPopup(alert);
}
