#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

class FParticleSystem;
class FSprite;
struct AircraftData;
struct AircraftModel;

/// A rescue vehicle with its rotors, its bob and its exhaust. Its origin is on the ground, and its y is its altitude.
class Aircraft final : public FContainer {
public:
    explicit Aircraft(const AircraftData* data);

    /// A ground shadow for the caller to place at the vehicle's origin.
    FContainer* CreateShadow() const;
    /// Leaves the exhaust as it is.
    void GoToTint(Color tint, float duration);

    const AircraftData* const data;
    /// The body and the blades, which bob together.
    const Ref<FContainer> inner;
    Ref<FSprite> mainSprite;
    /// A rocket's exhaust, or null. It belongs beside the vehicle, so that the flames stay behind.
    Ref<FParticleSystem> particleSystem;
    bool shouldAnimate = true;
    /// A rocket burns while this is above 0.
    float flyAmount = 0;

private:
    struct Blades {
        Ref<FSprite> sprite;
        /// 1 for clockwise, else -1.
        float direction;
    };

    void AddRotors();
    void HandleUpdate();
    void EmitFlame();

    const AircraftModel& _model;
    std::vector<Blades> _blades;
};
