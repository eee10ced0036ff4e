#pragma once

#include "framework/sprites/FSprite.h"

/// A glint that keeps popping up at random places within a rectangle of its container.
class SparkleSprite final : public FSprite {
public:
    /// The trophy atlas has a copy of the picture, so that a sparkle batches with its statue.
    SparkleSprite(Rect rect, bool shouldUseTrophyAtlas);

private:
    void HandleUpdate();
    void DoSpark();
    void Shrink();
    void HandleGone() { _isReadyToSpark = true; }

    Rect _rect;
    /// Degrees a frame.
    float _rotationSpeed = 0;
    bool _isReadyToSpark = false;
};
