#pragma once

#include "framework/math/Vector2.h"
#include "game/catalogue/AircraftData.h"

#include <vector>

/// How a kind of vehicle is put together from its pictures.
struct AircraftModel {
    struct Rotor {
        /// Follows "Region/Helipad/blades/".
        const char* blades;
        /// A point of the body, in its widths and heights from the vehicle's origin. The hub lies `offset` from it.
        Vector2 base;
        Vector2 offset;
        float direction = 1;
        /// A tail rotor faces the viewer; any other lies flat.
        bool isUpright = false;
    };

    /// A sine wave over the time since the start.
    struct Sway {
        float amplitude = 0;
        float rate = 0;
    };

    static const AircraftModel& Of(AircraftType type);

    AircraftType type;
    /// Element names follow "Region/".
    const char* body;
    Vector2 bodyOffset;
    std::vector<Rotor> rotors;
    Sway swayX, swayY;
    bool hasExhaust = false;
    const char* shadow;
    Vector2 shadowOffset;
    float shadowAnchorY = 0.5f;
};
