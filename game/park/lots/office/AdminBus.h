#pragma once

#include "framework/input/FTouch.h"
#include "framework/scene/FContainer.h"

class FSprite;

/// The park's bus. Three taps in a row start the road game.
class AdminBus final : public FContainer, public FMultiTouchableInterface {
public:
    explicit AdminBus(bool isFunky);

    void HandleMultiTouch(std::span<const FTouch> touches) override;

    const Ref<FSprite> sprite;

private:
    void HandleTap();
    void HandleUpdate();

    int _numTaps = 0;
    float _timeUntilNextTap = 0;
};
