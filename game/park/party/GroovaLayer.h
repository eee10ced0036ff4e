#pragma once

#include "framework/scene/FContainer.h"

class FSprite;

/// The rings of soft light that swirl over the park during a party.
class GroovaLayer final : public FContainer {
public:
    GroovaLayer();

    /// Fades out and leaves its container.
    void Close();
    /// Puts the swirl where the mirror ball's pole points, given in radians.
    void FollowPole(float angle);

private:
    struct Spot {
        Ref<FSprite> sprite;
        float baseAlpha;
        /// Radians a second.
        float shimmerSpeed;
        int framesPerColor;
    };

    void AddRing(int count, float radius, float variety);
    void HandleUpdate();

    Ref<FContainer> _swirlLightsOuter;
    Ref<FContainer> _swirlLightsInner;
    std::vector<Spot> _spots;
};
