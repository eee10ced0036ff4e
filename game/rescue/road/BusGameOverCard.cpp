/*
 * Builds the card shown after a crash, with a dark sheet, three buttons and a line about sleeping
 * pens. The sheet and buttons sit in _card and pop in as one, while the pens label belongs to the
 * popup itself and follows a little later.
 */
#include "game/rescue/road/BusGameOverCard.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/rescue/SleepingPensLabel.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"
#include "game/ui/widgets/SimpleButton.h"

BusGameOverCard::BusGameOverCard() : _card(AddNew<FContainer>()) {
    AddSheet();
    AddButtons();
    PopIn(_card, 0.5f, 0.3f);
    // Needs AddButtons to have run, because the label is given _returnButton.
    PopIn(Place<SleepingPensLabel>(this, {0, -37}, _returnButton, SleepingPensLabel::Lines::One), 0.3f, 0.4f);
}

void BusGameOverCard::AddSheet() {
    Place<FSliceSprite>(_card, {0, 1}, "UI/Rounded3", 140, 94, 12, 12, 12, 12)->SetColor({0, 0, 0, 0.7f});
    Place<DualLabel>(_card, {0, 35}, KJFonts::MEDIUM_BOLD, "GAME OVER!", Color::white, Color::black)->SetScale(2);
}

void BusGameOverCard::AddButtons() {
    auto* restart =
        Place<SimpleButton>(_card, {27.5f, -4.5f}, "PLAY\nAGAIN!", 76, 50, SimpleButtonColor::Green, TapOn::Release);
    restart->SignalTap.Connect([](SimpleButton* tapped) {
        // Disabled on the first tap, so that further taps can't ask for yet another drive while
        // the section changes. The show is forced because the bus section is the one already open.
        tapped->button->SetIsEnabled(false);
        Core::sectionManager->ForceShowSection(SectionType::Bus);
    });

    _returnButton =
        Place<SimpleButton>(_card, {-38.5f, -16.5f}, "TO VIVAR?", 56, 26, SimpleButtonColor::Orange, TapOn::Release);
    _returnButton->SignalTap.Connect(KJUtils::ShowQuitFunkyBus);

    auto* leaderboard = Place<SimpleButton>(_card, {-38.5f, 8.5f}, "", 56, 24, SimpleButtonColor::Blue, TapOn::Release);
    Place<FSprite>(leaderboard, {0.5f, 1.5f}, "UI/Misc/Leaderboards");
    leaderboard->GuardByProtectedMode();
    leaderboard->SignalTap.Connect(LeaderboardManager::HandleLeaderboardButton);
}
