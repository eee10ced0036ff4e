/*
 * Fills the entrance's bar with one of two layouts: a greeting with a button that starts a party,
 * or, while a party runs, buttons to rush it and to change its lighting. HandleUpdate compares the
 * layout on show with the accountant's state, swaps it when they differ, and then refreshes the
 * parts of the current one. Taps lead to the functions at the top, which open the popups.
 */
#include "game/park/lots/entrance/EntranceLotFooter.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/SettingsData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/lots/entrance/BuyGroovaPopup.h"
#include "game/park/lots/entrance/PartyLightingPopup.h"
#include "game/park/lots/entrance/RushGroovaPopup.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/SimpleButton.h"

#include <fmt/format.h>

namespace {

constexpr std::array CHEERS{"PARTY TIME!", "LET'S PARRRRTY!", "DANCE! DANCE! DANCE!",
                            "WOOOOOOO!",   "PAAAAARTY!",      "DAAAANCE!"};

// The button's state follows this test, and ExplainNoParty tells the player which half of it
// failed.
bool CanStartParty() {
    return Tutor::IsDone("FiveAnimal") && !Core::settingsData->toddlerModeOn;
}

void ExplainNoParty() {
    // Toddler mode is tested first, so its message is the one shown when both reasons hold.
    if (Core::settingsData->toddlerModeOn) {
        KJUtils::ShowDisabledForToddler();
        return;
    }
    const auto* alert = Core::popupManager->Show<AlertPopup>(
        "", "Groovas aren't available yet.\n\nCome back when your vivar\nhas more animals!", 106.0f, CanCancel::No);
    alert->messageLabel->SetY(alert->messageLabel->y() + 10);
}

void OfferParty() {
    // The popup is handed to the tutorial as its callback, so the tutorial decides when it opens.
    Tutor::DoGroovaTutorial([] { Core::popupManager->Show<BuyGroovaPopup>(); });
}

void OfferRush() {
    Core::popupManager->Show<RushGroovaPopup>();
}

void OfferLighting() {
    Core::popupManager->Show<PartyLightingPopup>();
}

} // namespace

// A layout must exist before HandleUpdate touches its widgets. The second call then sets the coin
// figure or the button's state at once, without waiting for a frame.
EntranceLotFooter::EntranceLotFooter() {
    ShowLayout(Core::accountant->IsGroova());
    HandleUpdate();
}

void EntranceLotFooter::HandleUpdate() {
    // The two states differ here, so the opposite of the shown layout is the right one.
    if (_isParty != Core::accountant->IsGroova())
        ShowLayout(!_isParty);

    if (_isParty) {
        _rushCoinsLabel->SetText(
            fmt::format("+{}{}", Core::accountant->GetCoinsRemainingInGroova(), KJFonts::COIN_WITH_SPACE));
    } else {
        // `_groovaButton` belongs to the greeting and `_rushCoinsLabel` to the party, so each is
        // touched in its own branch alone.
        _groovaButton->SetIsEnabled(CanStartParty());
        _groovaButton->SetShouldBlink(!Tutor::HasDoneGroovaTutorial());
    }
}

void EntranceLotFooter::ShowLayout(bool isParty) {
    // The old layout is found through `_layout`, so whatever a layout adds to the bar must be
    // listed there, or it would stay behind under the next one.
    for (FNode* node : _layout)
        node->RemoveFromContainer();
    _isParty = isParty;
    if (isParty)
        AddPartyLayout();
    else
        AddGreetingLayout();
}

void EntranceLotFooter::AddGreetingLayout() {
    _groovaButton = AddButton("START A GROOVA PARTY!", SimpleButtonColor::Pink, 130, 0, OfferParty);
    // A disabled button still takes taps, so that the player learns why no party can start.
    _groovaButton->canTapWhileDisabled = true;
    _groovaButton->SignalDisabledTap.Connect(ExplainNoParty);
    _layout = {_groovaButton, AddTitle("WELCOME TO", " GROOVA VIVAR")};
}

void EntranceLotFooter::AddPartyLayout() {
    // The two buttons share the row: 93 wide around -29 spans -75.5 to 17.5, and 57 wide around 47
    // spans 18.5 to 75.5, which leaves a gap of 1 between them.
    SimpleButton* rushButton = AddButton("RUSH THE PARTY!", SimpleButtonColor::Cyan, 93, -29, OfferRush);
    _rushCoinsLabel = rushButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, "", KJColors::LIGHT_YELLOW), 4, -3);
    rushButton->GuardByProtectedMode();
    _layout = {rushButton, AddTitle("", QVRandom::GetRandomItem(CHEERS)),
               AddButton("GROOVA\nLIGHTING", SimpleButtonColor::Pink, 57, 47, OfferLighting)};
}
