#pragma once

/// The exchange rate between the host's metres and the scene graph's points. `FPWorld` sets it.
struct FPhysics {
    static constexpr float DEFAULT_Z_THICKNESS = 1;

    static inline float METERS_TO_POINTS = 1;
    static inline float POINTS_TO_METERS = 1;
};
