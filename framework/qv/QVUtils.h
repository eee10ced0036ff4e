#pragma once

#include "framework/math/Rect.h"
#include "framework/qv/QVColor.h"

#include <string_view>

/// Small conversions of colours, directions and rectangles.
namespace QVUtils {

using QVColor::GetColorFromHex;
/// From hexadecimal digits such as "011020". Throws `std::invalid_argument` for anything else.
Color GetColorFromHex(std::string_view digits);

/// The direction of a vector, clockwise from the right.
float GetAngle(Vector2 vector);
float GetRadians(Vector2 vector);

constexpr Rect ExpandRect(Rect rect, float paddingX, float paddingY) {
    return {rect.x - paddingX, rect.y - paddingY, rect.width + paddingX * 2, rect.height + paddingY * 2};
}

/// From "x,y". Throws `std::invalid_argument` for anything else.
Vector2 GetVector2FromString(std::string_view input);

} // namespace QVUtils
