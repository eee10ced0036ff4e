#pragma once

#include "framework/math/Color.h"

/// Adds the same amount to red, green and blue.
constexpr Color Lighten(Color color, float amount, float alpha = 1) {
    return {color.r + amount, color.g + amount, color.b + amount, alpha};
}
