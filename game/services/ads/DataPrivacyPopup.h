#pragma once

#include "game/ui/popups/AlertPopup.h"

#include <array>

/// Asks the player's age before the first video.
class DataPrivacyAdConfirmPopup final : public AlertPopup {
public:
    DataPrivacyAdConfirmPopup();
};

/// Leads to the game's own data policy and to that of the ads and analytics service.
class DataPrivacyPopup final : public Popup {
public:
    DataPrivacyPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void LookUpServicePolicy();
    /// Their look does not change.
    void SetButtonsEnabled(bool isEnabled);

    std::array<Ref<SimpleButton>, 3> _buttons;
};
