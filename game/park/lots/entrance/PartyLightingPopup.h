#pragma once

#include "game/ui/popups/Popup.h"

struct PartyLightingType;

/// Lets the player choose the colour of the party lights, or turn them off.
class PartyLightingPopup final : public Popup {
public:
    PartyLightingPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddColorGrid();
    void AddChoice(std::string_view slug, std::string_view title, float buttonWidth, Vector2 position);
    /// Has a button choose that lighting, and marks it if it is the present one.
    void Offer(const PartyLightingType* lighting, SimpleButton* button);
};
