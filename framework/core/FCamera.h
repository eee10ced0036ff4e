#pragma once

#include "framework/core/Object.h"
#include "framework/math/Color.h"
#include "framework/math/FMatrix.h"

#include <string>

/// An orthographic view of the stages.
class FCamera final : public Object {
public:
    explicit FCamera(std::string name) : name(std::move(name)) {}

    /// From points, y up, to the pixels of a target of that size, y down.
    FMatrix PixelMatrix(float targetWidth, float targetHeight) const {
        const float scale = targetHeight * 0.5f / orthographicSize;
        return {scale, 0, 0, -scale, targetWidth * 0.5f - position.x * scale, targetHeight * 0.5f + position.y * scale};
    }

    std::string name;
    Color backgroundColor;
    /// The point in the middle of the picture.
    Vector2 position;
    /// Half the visible height, in points.
    float orthographicSize = 1;
};
