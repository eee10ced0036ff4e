/*
 * Works out how many points the display holds and keeps the answer current as the device turns or
 * is resized. Construction settles the orientation, then the scales, then the sizes, because the
 * sizes depend on both. The scales go into statics of `Vexlo`, which the conversions here read
 * back. `Update` compares the display with what it saw last, and a new size reaches the camera
 * before listeners hear of it.
 */
#include "framework/core/FScreen.h"

#include "framework/core/Vexlo.h"
#include "framework/core/VexloException.h"
#include "framework/core/VexloParams.h"
#include "platform/Log.h"

#include <array>

using platform::Display;
using platform::Log;
using platform::Orientation;

namespace {

// Looked up by the enumerator's value, so the names must keep the order of the enum.
const char* NameOf(Orientation orientation) {
    constexpr std::array NAMES{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
    return NAMES.at(static_cast<std::size_t>(orientation));
}

/// An orientation and its substitutes, best first.
std::array<Orientation, 4> PreferencesFor(Orientation orientation) {
    using enum Orientation;
    switch (orientation) {
    case LandscapeLeft: return {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown};
    case LandscapeRight: return {LandscapeRight, LandscapeLeft, Portrait, PortraitUpsideDown};
    case Portrait: return {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight};
    case PortraitUpsideDown: return {PortraitUpsideDown, Portrait, LandscapeLeft, LandscapeRight};
    default: return {};
    }
}

Vector2 DisplaySize() {
    return {static_cast<float>(Display::Get().pixelWidth), static_cast<float>(Display::Get().pixelHeight)};
}

} // namespace

// `ChooseFirstOrientation` reads `_vexloParams`, so that member has to stay declared before
// `_currentOrientation`. `Measure` is called directly because `Vexlo::Init` has no camera to place
// yet.
FScreen::FScreen(const VexloParams& params)
    : _vexloParams(params), _origin(params.origin), _currentOrientation(ChooseFirstOrientation()) {
    Display::Get().orientation = _currentOrientation;
    ChooseScales();
    Measure();
    LogFacts();
}

void FScreen::Update() {
    const Orientation held = Display::Get().deviceOrientation;
    if (held != _currentOrientation && Supports(held))
        SwitchOrientation(held);

    const bool didSizeChange = std::exchange(_oldSize, DisplaySize()) != DisplaySize();
    // The flag makes the first call store the size silently, since the constructor has measured
    // already. It is cleared even if nothing changed.
    if (!std::exchange(_didJustResize, false) && didSizeChange) {
        UpdateScreenDimensions();
        SignalResize.Raise(false);
    }
}

void FScreen::SwitchOrientation(Orientation orientation) {
    Log("Vexlo: Orientation changed to {}", NameOf(orientation));
    // Stored before measuring, because `Measure` asks `IsLandscape` which side is the width.
    _currentOrientation = orientation;
    // With a single orientation only the record changes and is announced; the display, the sizes
    // and `SignalResize` are left alone.
    if (_vexloParams.singleOrientation != Orientation::None) {
        SignalOrientationChange.Raise();
        return;
    }
    Display::Get().orientation = orientation;
    UpdateScreenDimensions();
    Log("Orientation switched to {} screen is now: {}x{}px", NameOf(orientation), pixelWidth, pixelHeight);
    SignalOrientationChange.Raise();
    SignalResize.Raise(true);
}

void FScreen::UpdateScreenDimensions() {
    Measure();
    Vexlo::instance->UpdateCameraPosition();
}

void FScreen::SetOriginX(float originX) {
    if (std::exchange(_origin.x, originX) != originX)
        Vexlo::instance->UpdateCameraPosition();
}

void FScreen::SetOriginY(float originY) {
    if (std::exchange(_origin.y, originY) != originY)
        Vexlo::instance->UpdateCameraPosition();
}

// Does not ask `Supports`. The next `Update` switches again if the device is held in a different,
// supported direction.
void FScreen::SetCurrentOrientation(Orientation orientation) {
    if (orientation != _currentOrientation)
        SwitchOrientation(orientation);
}

bool FScreen::IsLandscape() const {
    return _currentOrientation == Orientation::LandscapeLeft || _currentOrientation == Orientation::LandscapeRight;
}

// With a width of 960 pixels, an origin of 0.5 and a scale of 2, pixel 960 becomes (960 - 480) / 2
// = 240 points.
Vector2 FScreen::PixelsToPoints(Vector2 pixels) const {
    return (pixels - Vector2{_origin.x * pixelWidth, _origin.y * pixelHeight}) * Vexlo::displayScaleInverse;
}

Vector2 FScreen::PointsToPixels(Vector2 points) const {
    return points * Vexlo::displayScale + Vector2{_origin.x * pixelWidth, _origin.y * pixelHeight};
}

bool FScreen::Supports(Orientation orientation) const {
    switch (orientation) {
    case Orientation::Portrait: return _vexloParams.supportsPortrait;
    case Orientation::PortraitUpsideDown: return _vexloParams.supportsPortraitUpsideDown;
    case Orientation::LandscapeLeft: return _vexloParams.supportsLandscapeLeft;
    case Orientation::LandscapeRight: return _vexloParams.supportsLandscapeRight;
    default: return false;
    }
}

// A single orientation wins outright. Otherwise the display's present one is tried before its
// substitutes, and it is kept if none of them is supported.
Orientation FScreen::ChooseFirstOrientation() const {
    if (_vexloParams.singleOrientation != Orientation::None)
        return _vexloParams.singleOrientation;
    for (const Orientation candidate : PreferencesFor(Display::Get().orientation)) {
        if (Supports(candidate))
            return candidate;
    }
    return Display::Get().orientation;
}

const FResolutionLevel& FScreen::ChooseResolutionLevel(float length) const {
    const auto& levels = _vexloParams.resLevels;
    if (levels.empty())
        throw VexloException("You must add at least one FResolutionLevel!");

    if (_vexloParams.resolutionLevelPickMode == FResolutionLevelPickMode::Upwards) {
        // Needs the levels sorted. With 480 and 960, a length of 800 gives 960, and so does 1200,
        // because the last level serves whatever is longer.
        const auto level = std::ranges::lower_bound(levels, length, {}, &FResolutionLevel::maxLength);
        return level == levels.end() ? levels.back() : *level;
    }
    if (_vexloParams.resolutionLevelPickMode == FResolutionLevelPickMode::Downwards) {
        const auto firstTooLong = std::ranges::upper_bound(levels, length, {}, &FResolutionLevel::maxLength);
        return firstTooLong == levels.begin() ? levels.back() : *std::prev(firstTooLong);
    }
    // The first of equals wins: with 480 and 960, a length of 720 is 240 away from both and gives
    // 480.
    return *std::ranges::min_element(levels, {}, [=](const auto& level) { return std::abs(level.maxLength - length); });
}

void FScreen::ChooseScales() {
    const Vector2 size = DisplaySize();
    const bool isByLongest = _vexloParams.resolutionLevelPickDimension == FResolutionLevelPickDimension::Longest;
    const float length = isByLongest ? std::max(size.x, size.y) : std::min(size.x, size.y);
    const FResolutionLevel& level = ChooseResolutionLevel(length);
    // A length of 1200 on a level of 960 with scale 2 gives 1.25 * 2 = 2.5, so the screen still
    // spans 480 points. Without the factor it would span 600.
    const float factor = _vexloParams.shouldLerpToNearestResolutionLevel ? length / level.maxLength : 1.0f;

    Vexlo::resourceSuffix = level.resourceSuffix;
    Vexlo::displayScale = factor * level.displayScale;
    Vexlo::displayScaleInverse = 1.0f / Vexlo::displayScale;
    Vexlo::resourceScale = level.resourceScale;
    Vexlo::resourceScaleInverse = 1.0f / Vexlo::resourceScale;
    Vexlo::screenPixelOffset = Vexlo::isOpenGL ? 0.0f : Vexlo::displayScaleInverse * 0.5f;
}

void FScreen::Measure() {
    const Vector2 size = DisplaySize();
    // `std::minmax` returns references here, so `size` has to be a named local that outlives them.
    const auto [shortSide, longSide] = std::minmax(size.x, size.y);
    // A display of 640 by 960 in landscape counts as 960 by 640 pixels, whichever way round it
    // reports its sides. At scale 2 that is 480 by 320 points.
    pixelWidth = IsLandscape() ? longSide : shortSide;
    pixelHeight = IsLandscape() ? shortSide : longSide;
    width = pixelWidth * Vexlo::displayScaleInverse;
    height = pixelHeight * Vexlo::displayScaleInverse;
    halfWidth = width * 0.5f;
    halfHeight = height * 0.5f;
}

void FScreen::LogFacts() const {
    Log("Vexlo: Display scale is {}", Vexlo::displayScale);
    Log("Vexlo: Resource scale is {}", Vexlo::resourceScale);
    Log("Vexlo: Resource suffix is {}", Vexlo::resourceSuffix);
    Log("FScreen: Screen size in pixels is ({}px,{}px)", pixelWidth, pixelHeight);
    Log("FScreen: Screen size in points is ({},{})", width, height);
    Log("FScreen: Origin is at ({},{})", _origin.x * width, _origin.y * height);
    Log("FScreen: Initial orientation is {}", NameOf(_currentOrientation));
}
