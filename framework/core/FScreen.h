#pragma once

#include "framework/core/Signal.h"
#include "framework/math/Vector2.h"

namespace platform {
enum class Orientation;
}
struct FResolutionLevel;
struct VexloParams;

/// Turns the device's screen into points. The scale is chosen once, at start; the size follows the device.
class FScreen {
public:
    explicit FScreen(const VexloParams& params);

    void Update();
    void SwitchOrientation(platform::Orientation orientation);
    void UpdateScreenDimensions();

    float originX() const { return _origin.x; }
    float originY() const { return _origin.y; }
    void SetOriginX(float originX);
    void SetOriginY(float originY);

    platform::Orientation currentOrientation() const { return _currentOrientation; }
    void SetCurrentOrientation(platform::Orientation orientation);
    bool IsLandscape() const;

    /// Between points around the origin and pixels from the bottom-left corner.
    Vector2 PixelsToPoints(Vector2 pixels) const;
    Vector2 PointsToPixels(Vector2 points) const;

    float width = 0, height = 0;
    float halfWidth = 0, halfHeight = 0;
    float pixelWidth = 0, pixelHeight = 0;

    Signal<> SignalOrientationChange;
    /// Tells whether a change of orientation was the cause.
    Signal<bool> SignalResize;

private:
    bool Supports(platform::Orientation orientation) const;
    platform::Orientation ChooseFirstOrientation() const;
    const FResolutionLevel& ChooseResolutionLevel(float length) const;
    void ChooseScales();
    void Measure();
    void LogFacts() const;

    const VexloParams& _vexloParams;
    Vector2 _origin;
    platform::Orientation _currentOrientation;
    Vector2 _oldSize;
    bool _didJustResize = true;
};
