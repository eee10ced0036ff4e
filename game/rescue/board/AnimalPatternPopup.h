#pragma once

#include "game/ui/popups/Popup.h"

class AnimalData;

/// Shows how an animal's pieces lie on the board.
class AnimalPatternPopup final : public Popup {
public:
    explicit AnimalPatternPopup(AnimalData* animal);

    void HandleBlockerTap() override { Dismiss(); }
};
