#pragma once

#include "game/ui/popups/AlertPopup.h"

/// Shows the friend code, and either the activated e-mail address or the way to activate one.
class CloudSyncPopup final : public Popup {
public:
    CloudSyncPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddFriendCode();
    void AddEmail();
    void AddInvitation();
    void HandleActivate();
};

/// Asks for the player's age before the first activation.
class DataPrivacySyncConfirmPopup final : public AlertPopup {
public:
    DataPrivacySyncConfirmPopup();
};
