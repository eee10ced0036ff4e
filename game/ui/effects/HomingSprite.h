#pragma once

#include "framework/sprites/FSprite.h"

/// A sprite that first drifts and is then pulled to its goal ever harder, shrinking on the way.
class HomingSprite : public FSprite {
public:
    /// Points a frame.
    Vector2 speed;

protected:
    HomingSprite(std::string_view elementName, Vector2 goalPos);

    /// Flies for one frame, and tells whether the sprite has arrived.
    bool Steer(float horizontalPull = 1);

private:
    Vector2 _goalPos;
    float _speedRatio;
    float _forceMultiplier;
};
