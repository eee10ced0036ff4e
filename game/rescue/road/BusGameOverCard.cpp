#include "game/rescue/road/BusGameOverCard.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/tween/Tweens.h"
#include "game/core/Core.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/Accountant.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"
#include "game/ui/widgets/SimpleButton.h"

#include <fmt/format.h>

BusGameOverCard::BusGameOverCard(bool isFunky) : _card(AddNew<FContainer>()) {
    AddSheet();
    AddButtons(isFunky);
    PopIn(_card, 0.5f, 0.3f);
    AddSleepLabel();
}

void BusGameOverCard::AddSheet() {
    Place<FSliceSprite>(_card, {0, 1}, "UI/Rounded3", 140, 94, 12, 12, 12, 12)->SetColor({0, 0, 0, 0.7f});
    Place<DualLabel>(_card, {0, 35}, KJFonts::MEDIUM_BOLD, "GAME OVER!", Color::white, Color::black)->SetScale(2);
}

void BusGameOverCard::AddButtons([[maybe_unused]] bool isFunky) {
    auto* restart =
        Place<SimpleButton>(_card, {27.5f, -4.5f}, "PLAY\nAGAIN!", 76, 50, SimpleButtonColor::Green, TapOn::Release);
    restart->SignalTap.Connect([](SimpleButton* tapped) {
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

void BusGameOverCard::AddSleepLabel() {
    _sleepLabel =
        Place<DualLabel>(this, {0, -37}, KJFonts::SMALL, "", Color{1, 0.9f, 0.9f}, KJColors::TEXT_SHADOW_LIGHT);
    _sleepLabel->Blink({1, 0.7f, 0.7f});
    PopIn(_sleepLabel, 0.3f, 0.4f);
    ListenForUpdate({this, &BusGameOverCard::UpdateSleepLabel});
}

void BusGameOverCard::UpdateSleepLabel() {
    const int count = Core::accountant->GetSleepingAnimalCount();
    _sleepLabel->SetAlpha(count > 0 ? 1.0f : 0.0f);
    if (count > 0) {
        _sleepLabel->SetText(fmt::format("{} ANIMAL{} ASLEEP", count, count == 1 ? "" : "S"));
        _returnButton->SetShouldBlink(true);
    }
}
