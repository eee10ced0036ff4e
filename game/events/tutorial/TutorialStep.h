#pragma once

#include "game/events/tutorial/TutorialPopup.h"

/// One thing that the keeper explains.
struct TutorialStep {
    /// Shows the step and returns true, unless it is done.
    bool Try() const;
    void Show() const;

    const char* flag;
    TutorialPopup::Pages pages;
    /// Paid at the "Ok!" that sets the flag: a second copy of the step that was queued before then pays nothing.
    void (*reward)() = nullptr;
    /// Runs at every "Ok!", or at once when the step is done.
    Callback<> afterAction = {};
};
