/*
 * Sells an early end to the running party: the player pays glim by the time left and gets the
 * coins the party would still have earned. The constructor reworks a plain alert, adding a row for
 * the coins and replacing the OK button with one that shows a price. ShowOffer then works out both
 * figures, and the frame update repeats it while the popup is open, so they fall as the party runs
 * on. A purchase uses the figures last shown.
 */
#include "game/park/lots/entrance/RushGroovaPopup.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/ui/widgets/GlimPrice.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/host/WallClock.h"

#include <cmath>

namespace {

// Glim for the time left, rounded up, so a part of a glim's worth costs a whole one. At 6 glim an
// hour, one glim covers 10 minutes, and 25 minutes cost 3. With no ticks left the cost is 0.
int GetRushCost(std::int64_t ticksLeft) {
    constexpr double MINUTES_PER_GLIM = 60 / Config::RUSH_GLIM_COST_PER_HOUR;
    const double minutesLeft = static_cast<double>(ticksLeft) / platform::WallClock::TICKS_PER_SECOND / 60;
    return static_cast<int>(std::ceil(minutesLeft / MINUTES_PER_GLIM));
}

} // namespace

RushGroovaPopup::RushGroovaPopup()
    : AlertPopup("End Groova Now?", "Rushing the party will\nend it immediately and\nearn you coins!", 120,
                 CanCancel::Yes) {
    needsCoinsLabel = needsGlimLabel = belongsToPark = true;
    messageLabel->SetY(messageLabel->y() + 8);
    AddCoinsRow();
    AddRushButton();
    // This writes to the coins row and to the rush button's price, so both must have been added.
    ShowOffer();
    ListenForUpdate({this, &RushGroovaPopup::HandleUpdate});
}

void RushGroovaPopup::AddCoinsRow() {
    _coinsBorder =
        Place<FSliceSprite>(contentContainer, {0, messageLabel->y() - 27}, "UI/Rounded2", 100, 14, 4, 4, 4, 4);
    _coinsBorder->SetColor(KJColors::POPUP_BROWN);
    _coinsBorder->SetAlpha(0.8f);

    _coinsRow = Place<MultiDualLabel>(contentContainer, {0, messageLabel->y() - 26.5f});
    // The amount comes first and the coin symbol second. ShowOffer relies on this when it writes
    // to the front label.
    _coinsRow->AddLabel(KJFonts::MEDIUM_BOLD, "", KJColors::COIN);
    _coinsRow->AddLabel(KJFonts::MEDIUM_BOLD, KJFonts::COIN_WITH_SPACE, KJColors::COIN);
}

void RushGroovaPopup::AddRushButton() {
    okButton->RemoveFromContainer();
    // The alert's own button has left the popup, but its position still places the new one.
    _rushButton = AddButton("Rush Now", {62, 30}, SimpleButtonColor::Cyan, okButton->GetPosition());
    _rushButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, ""), 5, -3);
    _rushButton->GuardByProtectedMode();
    _rushButton->SignalTap.Connect(this, &RushGroovaPopup::HandleBuyRush);
}

void RushGroovaPopup::ShowOffer() {
    _coins = Core::accountant->GetCoinsRemainingInGroova();
    _coinsRow->labels().front()->SetText("+" + std::to_string(_coins));
    // The number's width changes with its digits, so the row is centred again and the border
    // fitted to it, with 8 to spare on each side.
    _coinsRow->Align(0.5f);
    _coinsBorder->SetWidth(_coinsRow->textWidth() + 16);

    _glimCost = GetRushCost(Core::playerData->groovaTimer.ticksLeft);
    _rushButton->subLabel->SetText(GlimPrice(_glimCost));
}

void RushGroovaPopup::HandleUpdate() {
    // An update can still arrive once the popup has closed.
    if (isClosed())
        return;
    ShowOffer();
    // With no coins left to earn there is nothing to sell. The button is switched off before the
    // popup is dismissed, so that a late tap cannot pay for nothing.
    if (_coins <= 0) {
        _rushButton->SetEnableCheck([] { return false; });
        Dismiss();
    }
}

void RushGroovaPopup::HandleBuyRush() {
    if (Core::playerData->glim < _glimCost) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    // The price becomes part of the ledger label: a rush for 3 glim is recorded as "GroovaRush_3".
    Core::accountant->ModifyGlim(-_glimCost, "GroovaRush_" + std::to_string(_glimCost));
    Core::accountant->ModifyCoins(_coins, "GroovaRush");
    // The economy runs the last tick out, so the party ends the way every party does.
    Core::playerData->groovaTimer.ticksLeft = 1;
    Dismiss();
}
