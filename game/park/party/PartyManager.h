#pragma once

#include "framework/math/Color.h"

struct PartyLightingType;

/// Turns the chosen party lighting into a colour that changes about ten times a second, party or not.
class PartyManager {
public:
    /// Starts the rainbow at a random hue.
    void Init();
    void Update(const PartyLightingType* lighting, float deltaTime);

    /// What the park's lights show.
    Color currentColor() const { return _currentColor; }
    /// The calmer tint of the overlay's spots.
    Color baseColor() const { return _baseColor; }

private:
    void ChooseNextColor(const PartyLightingType* lighting);

    Color _prevColor = Color::white;
    Color _nextColor = Color::white;
    Color _currentColor = Color::white;
    Color _baseColor = Color::white;
    float _timeSinceColorChange = 1;
    float _rainbowHue = 0;
    bool _isStrobeOn = false;
};
