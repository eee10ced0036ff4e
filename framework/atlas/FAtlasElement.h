#pragma once

#include "framework/math/Quad.h"

#include <string>

class FAtlas;

/// A named rectangle of a texture. It belongs to its atlas and stays valid for as long as the framework runs.
struct FAtlasElement {
    /// Has nodes built from now on take the size of the trimmed image.
    void UseTrimmedSizeAsBounds() { sourceSize = {sourceRect.width, sourceRect.height}; }

    std::string name;
    int indexInAtlas = 0;
    FAtlas* atlas = nullptr;
    int atlasIndex = 0;
    /// 0..1 from the texture's bottom-left corner.
    Rect uvRect;
    /// The corners of `uvRect`.
    Quad uvs;
    /// The trimmed image within the frame, in points from the frame's top-left corner, y down.
    Rect sourceRect;
    /// The untrimmed frame in points.
    Vector2 sourceSize;
    Vector2 sourcePixelSize;
    bool isTrimmed = false;
};
