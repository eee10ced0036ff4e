/*
 * Reports the coins earned during an absence in an alert. Report makes the popup when none is open
 * and passes the amount on when one of this class is; if another popup is open, the report is
 * dropped. The constructor and UpdateCoinsEarned both write through ShowAmount.
 */
#include "game/park/WhileYouWereAwayPopup.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/core/KJUtils.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

void WhileYouWereAwayPopup::Report(int coinsEarned) {
    Popup* open = Core::popupManager->currentPopup();
    if (!open)
        Core::popupManager->CloseThenShowPopup(Make<WhileYouWereAwayPopup>(coinsEarned));
    else if (auto* report = dynamic_cast<WhileYouWereAwayPopup*>(open))
        report->UpdateCoinsEarned(coinsEarned);
}

WhileYouWereAwayPopup::WhileYouWereAwayPopup(int coinsEarned)
    : AlertPopup("While you were away...", "", 120, CanCancel::No) {
    AddBorderBox(0, 5, width - 20, 36)->SetAlpha(PopupBorderBox::ALPHA_UNDER_PALE_TEXT);
    AddCaption();
    AddAmountRow();
    // Needs the row that AddAmountRow makes, so it cannot come earlier.
    ShowAmount(coinsEarned);
    okButton->mainLabel->SetText(QVRandom::GetRandomString({"Great!", "Awesome!", "Fancy!", "Superb!", "Ok!", "Yay!"}));
}

void WhileYouWereAwayPopup::UpdateCoinsEarned(int coinsEarned) {
    ShowAmount(coinsEarned);
}

void WhileYouWereAwayPopup::AddCaption() {
    Place<DualLabel>(contentContainer, {0, 15}, KJFonts::SMALL, "YOUR ANIMALS EARNED", Color{1, 1, 0.8f, 0.8f},
                     KJColors::TEXT_SHADOW_LIGHT);
}

void WhileYouWereAwayPopup::AddAmountRow() {
    constexpr Color SHADOW{0, 0, 0, 0.15f};
    _amountRow = Place<MultiDualLabel>(contentContainer, {1, 0});
    // The number's label must be added first, since ShowAmount writes to the front one and leaves
    // the coin sign behind it alone.
    _amountRow->AddLabel(KJFonts::MEDIUM_BOLD, "", KJColors::TEXT_COIN_YELLOW_LIGHT, SHADOW);
    _amountRow->AddLabel(KJFonts::MEDIUM_BOLD, KJFonts::COIN_WITH_SPACE, KJColors::COIN, SHADOW);
    _amountRow->SetScale(2);
}

void WhileYouWereAwayPopup::ShowAmount(int coinsEarned) {
    _amountRow->labels().front()->SetText(KJUtils::Commafy(coinsEarned) + " ");
    // The row's width changes with its digits, as from 950 to 12,500, so it is aligned again after
    // every new text.
    _amountRow->Align(0.5f);
}
