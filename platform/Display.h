#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

enum class Orientation { None, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The screen as the game sees it. The host fills it in; on a desktop it never changes after the start.
class Display final : public Service<Display> {
public:
    /// Pixels at each edge that a notch or a home bar covers.
    struct Insets {
        int top = 0, right = 0, bottom = 0, left = 0;
    };

    Display(int width, int height) : pixelWidth(width), pixelHeight(height) {}

    int pixelWidth;
    int pixelHeight;
    Insets safeInsets;
    /// The way the picture is shown. The game sets it.
    Orientation orientation = Orientation::Portrait;
    /// The way the device is held.
    Orientation deviceOrientation = Orientation::Portrait;
    std::string deviceModel = "Desktop";
};

} // namespace platform
