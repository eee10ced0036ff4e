#pragma once

#include "game/ui/popups/AlertPopup.h"

#include <string_view>

/// Shows the friend code, and either the activated e-mail address or the way to activate one, or why sync waits.
class CloudSyncPopup final : public Popup {
public:
    CloudSyncPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddFriendCode();
    void AddEmail();
    void AddInvitation();
    /// Says why sync waits: the secret's file cannot be read, in the words of `why`.
    void AddWait(std::string_view why);
    void HandleActivate();
};

/// Asks for the player's age before the first activation.
class DataPrivacySyncConfirmPopup final : public AlertPopup {
public:
    DataPrivacySyncConfirmPopup();
};
