#pragma once

#include "game/ui/popups/Popup.h"

/// Asks the player to sign in to the games service.
class GPGSSignInPopup final : public Popup {
public:
    /// `area` names what the player wanted to see.
    explicit GPGSSignInPopup(std::string_view area);

    void HandleBlockerTap() override { Dismiss(); }
};
