#pragma once

#include "framework/scene/FContainer.h"
#include "platform/Image.h"

class FAtlas;

/// Plots the time of the last 128 frames: green within 1/60 s, yellow within 1/30 s, red beyond.
class FDebugFrameRateGraph final : public FContainer {
public:
    FDebugFrameRateGraph();

    const platform::Image& image() const { return _image; }

private:
    void HandleUpdate();
    void AddColumn(float frameTime);

    platform::Image _image;
    FAtlas* _atlas;
};
