#pragma once

#include "framework/math/Color.h"

#include <string_view>

struct FAtlasElement;

/// Describes a particle. It is copied at the spawn, so one definition can be changed and used again and again.
struct FParticleDefinition {
    explicit FParticleDefinition(FAtlasElement* element) : element(element) {}
    explicit FParticleDefinition(std::string_view elementName) { SetElementByName(elementName); }

    void SetElementByName(std::string_view elementName);

    FAtlasElement* element = nullptr;
    /// Seconds, counted from the end of the delay.
    float lifetime = 1;
    float delay = 0;
    float x = 0, y = 0;
    /// Points a second.
    float speedX = 0, speedY = 0;
    float startScale = 1, endScale = 1;
    Color startColor = Color::white, endColor = Color::white;
    /// Degrees, clockwise.
    float startRotation = 0, endRotation = 0;
};
