/*
 * Stands between the game and the platform's games service, and asks before each report or screen
 * whether the player is signed in. A report is otherwise dropped, and a screen gives way to the
 * sign-in popup.
 */
#include "game/services/scores/LeaderboardManager.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/economy/TierManager.h"
#include "game/services/scores/GPGSSignInPopup.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/phone/GamesService.h"

namespace {

platform::GamesService& Service() {
    return platform::GamesService::Get();
}

// An alert whose own okay button is turned into the Cancel, with the two choices added above it.
class ScoresChooserPopup final : public AlertPopup {
public:
    ScoresChooserPopup() : AlertPopup("High Scores or\nAchievements?", "", 156, CanCancel::No) {
        titleLabel->SetY(titleLabel->y() - 4);
        okButton->mainLabel->SetText("Cancel");
        okButton->SetColor(SimpleButtonColor::Red);
        Place<FSprite>(contentContainer, {0, 36}, "UI/Misc/GPGSController");
        AddChoice("High Scores", SimpleButtonColor::Cyan, 6, LeaderboardManager::OpenLeaderboards);
        AddChoice("Achievements", SimpleButtonColor::Orange, -24, LeaderboardManager::OpenAchievements);
    }

private:
    void AddChoice(std::string_view title, const SimpleButtonColor& color, float y, void (*open)()) {
        // Closes first, since `open` may itself show the sign-in popup.
        AddButton(title, {90, 30}, color, {0, y})->SignalTap.Connect(this, [this, open] {
            Dismiss();
            open();
        });
    }
};

} // namespace

// Achievements reached while signed out were never reported, so a successful sign-in has the tiers
// gone through again.
void LeaderboardManager::Authenticate() {
    Service().Authenticate([](bool success) {
        if (success)
            Core::tierManager->UpdateTiers();
    });
}

void LeaderboardManager::Submit(std::string_view leaderboardId, int score) {
    if (Service().isAuthenticated())
        Service().ReportScore(leaderboardId, score);
}

// A tier may have no achievement, and then its identifier is empty. Progress is in percent, so 100
// unlocks it.
void LeaderboardManager::UnlockAchievement(std::string_view achievementId) {
    if (!achievementId.empty() && Service().isAuthenticated())
        Service().ReportProgress(achievementId, 100);
}

// Signing in does not lead on to the screen: the player has to ask for it again.
void LeaderboardManager::OpenLeaderboards() {
    Service().isAuthenticated() ? Service().ShowLeaderboards() : ShowGPGSSignIn("high scores");
}

void LeaderboardManager::OpenAchievements() {
    Service().isAuthenticated() ? Service().ShowAchievements() : ShowGPGSSignIn("achievements");
}

void LeaderboardManager::HandleLeaderboardButton() {
    Core::popupManager->Show<ScoresChooserPopup>();
}

void LeaderboardManager::ShowGPGSSignIn(std::string_view area) {
    Core::popupManager->Show<GPGSSignInPopup>(area);
}
