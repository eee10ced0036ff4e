/*
 * Builds, combines and inverts 2D transforms; the changes made by `Scale` and `Rotate` go through
 * `Concat`, so they apply after what the matrix already does.
 */
#include "framework/math/FMatrix.h"

#include <fmt/format.h>

#include <numbers>

// With a quarter turn and scales 2 and 3, (1, 0) lands on (0, 3); `SetScaleThenRotate` would give
// (0, 2).
void FMatrix::SetRotateThenScale(float x, float y, float scaleX, float scaleY, float radians) {
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    *this = {cos * scaleX, sin * scaleY, -sin * scaleX, cos * scaleY, x, y};
}

void FMatrix::Translate(float deltaX, float deltaY) {
    tx += deltaX;
    ty += deltaY;
}

// The translation is scaled too: a `tx` of 10 scaled by 2 becomes 20.
void FMatrix::Scale(float scaleX, float scaleY) {
    Concat({scaleX, 0, 0, scaleY, 0, 0});
}

void FMatrix::Rotate(float radians) {
    FMatrix turn;
    turn.SetScaleThenRotate(0, 0, 1, 1, radians);
    Concat(turn);
}

void FMatrix::RotateInPlace(float radians) {
    const Vector2 translation{tx, ty};
    Rotate(radians);
    tx = translation.x;
    ty = translation.y;
}

FMatrix FMatrix::Inverse() const {
    const float det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, -(a * ty - b * tx) / det};
}

float FMatrix::GetRotation() const {
    // Measures the y axis, so a negative `scaleX` does not disturb it. The result runs from -3π/2
    // to π/2: a turn of 3π/4 is returned as -5π/4.
    return std::atan2(d, c) - std::numbers::pi_v<float> / 2;
}

std::string FMatrix::ToString() const {
    return fmt::format("[[Matrix A:{} B:{} C:{} D:{} TX:{} TY:{} ]]", a, b, c, d, tx, ty);
}
