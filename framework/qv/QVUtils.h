#pragma once

#include "framework/math/Rect.h"
#include "framework/qv/QVColor.h"

#include <span>
#include <string>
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

/// JSON for a log read by eye: a line break on each side of every brace outside a string, except at either end, where
/// one already is, and between a closing brace and the comma after it. Nothing else changes.
std::string PrettyifyJson(std::string_view output);

/// "(x, y)" with every digit that tells each float from its neighbours, where `LogVectors` rounds to tenths.
std::string VectorDetailedToString(Vector2 vector);

// One line each in the platform log, after the name and ": " unless it is empty.
void LogRect(Rect rect, std::string_view name = {});
void LogVectors(std::span<const Vector2> vectors, std::string_view name = {});
void LogVectorsDetailed(std::span<const Vector2> vectors, std::string_view name = {});

} // namespace QVUtils
