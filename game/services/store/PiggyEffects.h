#pragma once

#include "framework/particles/FParticleSystem.h"

/// How a full pig shows that it is about to burst, in both of its views.
namespace PiggyThrob {

/// From 0 to 1 and back.
float Beat();
/// 1 while the bank is not full.
float Scale();
/// A colour to add: black while the bank is not full.
Color Flush();

} // namespace PiggyThrob

/// Glim that sparkles around its origin.
class PiggyGlitter final : public FParticleSystem {
public:
    PiggyGlitter();

    /// Called every frame: a steady trickle for as long as the bank is full.
    void Trickle(float radiusScale);
    /// The bank has just reached its cap.
    void YayFilled();

private:
    void CreateGlimParticle(bool isBig, float radiusScale);

    FParticleDefinition _particle{"Collectibles/Glim1"};
};
