#pragma once

#include "game/ui/popups/Popup.h"

/// The two things that a child must not reach by accident: the game reset and protected mode.
class AdvancedOptionsPopup final : public Popup {
public:
    AdvancedOptionsPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddReset();
    void AddProtectedMode();
};
