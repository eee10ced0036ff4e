/*
 * Offers a sign-in to a player who asked for scores or achievements while signed out, and closes
 * on either answer.
 */
#include "game/services/scores/GPGSSignInPopup.h"

#include "framework/sprites/FSprite.h"
#include "game/core/Config.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/widgets/Placing.h"

GPGSSignInPopup::GPGSSignInPopup(std::string_view area) {
    Setup(Config::POPUP_WIDTH, 140);
    AddTitle("Sign In");
    AddText(KJFonts::MEDIUM, "You must sign in to\nGoogle Play Games to\naccess " + std::string(area) + ".", {0, 32});

    SimpleButton* signIn = AddButton("Sign In", {80, 41}, SimpleButtonColor::Red, {0, 60 - height / 2});
    signIn->mainLabel->SetX(16);
    Place<FSprite>(signIn, {-20, 1}, "UI/Misc/GPlusLogo");
    // Authenticate is static and its reply uses nothing of this popup, so the reply may come after
    // the popup has gone.
    signIn->SignalTap.Connect(LeaderboardManager::Authenticate);
    signIn->SignalTap.Connect(this, &Popup::Dismiss);

    AddButton("Cancel", {80, 30}, SimpleButtonColor::Orange, {0, signIn->y() - 36})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}
