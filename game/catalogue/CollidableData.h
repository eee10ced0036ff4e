#pragma once

#include "framework/qv/QVRect.h"

#include <string>
#include <vector>

enum class CollidableDataType { Standard, StreetLamp, StopLight, Special, RandomFrame };

/// Describes an object that stands on a lot and that walkers go round. Written with designated initialisers.
struct CollidableData {
    /// Empty for an object that only blocks the way.
    std::string spritePath;
    /// What it blocks, relative to its position.
    QVRect rect;
    CollidableDataType type = CollidableDataType::Standard;
    /// Moves both the picture and `rect`.
    Vector2 offset;
    Vector2 anchor{0.5f, 0.1f};
    /// Lies under everything that is sorted by depth.
    bool shouldBeAtBack = false;

    std::vector<std::string> flipbookSprites;
    /// The order of the frames, as indices into `flipbookSprites`.
    std::vector<int> flipbookFrames;
    /// An overlay that takes the colour of a party, still or animated like the object itself.
    std::string lightSpritePath;
    std::vector<std::string> lightFlipbookSprites;
    std::vector<int> lightFlipbookFrames;
    /// Seconds per step of both animations.
    float animFrameTime = 0.25f;
};
