#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "platform/Display.h"

#include <algorithm>
#include <string>
#include <vector>

/// The scales to use on screens of about one length.
struct FResolutionLevel {
    /// The screen length in pixels that the level is made for.
    float maxLength = 0;
    /// Screen pixels per point at that length.
    float displayScale = 1;
    /// Texture pixels per point.
    float resourceScale = 1;
    std::string resourceSuffix;
};

enum class FResolutionLevelPickMode { Upwards, Downwards, Closest };
enum class FResolutionLevelPickDimension { Shortest, Longest };

/// What an app tells the framework at start.
struct VexloParams {
    VexloParams(bool landscapeLeft, bool landscapeRight, bool portrait, bool portraitUpsideDown)
        : supportsLandscapeLeft(landscapeLeft),
          supportsLandscapeRight(landscapeRight),
          supportsPortrait(portrait),
          supportsPortraitUpsideDown(portraitUpsideDown) {}

    FResolutionLevel& AddResolutionLevel(float maxLength, float displayScale, float resourceScale,
                                         std::string resourceSuffix) {
        const auto place = std::ranges::upper_bound(resLevels, maxLength, {}, &FResolutionLevel::maxLength);
        return *resLevels.insert(place, {maxLength, displayScale, resourceScale, std::move(resourceSuffix)});
    }

    /// Sorted by `maxLength`.
    std::vector<FResolutionLevel> resLevels;
    /// Where (0, 0) lies, as fractions of the screen from its bottom-left corner.
    Vector2 origin{0.5f, 0.5f};
    int targetFrameRate = 60;
    platform::Orientation singleOrientation = platform::Orientation::None;
    bool supportsLandscapeLeft;
    bool supportsLandscapeRight;
    bool supportsPortrait;
    bool supportsPortraitUpsideDown;
    Color backgroundColor = Color::black;
    bool shouldLerpToNearestResolutionLevel = true;
    FResolutionLevelPickMode resolutionLevelPickMode = FResolutionLevelPickMode::Upwards;
    FResolutionLevelPickDimension resolutionLevelPickDimension = FResolutionLevelPickDimension::Longest;
};
