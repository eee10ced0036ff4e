#pragma once

#include "game/ui/popups/AlertPopup.h"

/// The first of the two questions before all of the game's data is deleted.
class RestartGamePopup final : public AlertPopup {
public:
    explicit RestartGamePopup(std::string_view title = "Restart Game?", float sheetHeight = 170);
};
