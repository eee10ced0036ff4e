#pragma once

#include "framework/math/Vector2.h"

#include <string>

/// A 2D affine transform: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty). Angles are radians, counter-clockwise.
struct FMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void SetScaleThenRotate(float x, float y, float scaleX, float scaleY, float radians) {
        // Almost nothing in a pixel-art scene is turned, and this runs for every node that moves.
        if (radians == 0) {
            *this = {scaleX, 0, 0, scaleY, x, y};
            return;
        }
        const float sin = std::sin(radians);
        const float cos = std::cos(radians);
        *this = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
    }

    void SetRotateThenScale(float x, float y, float scaleX, float scaleY, float radians);
    void ResetToIdentity() { *this = {}; }

    void Translate(float deltaX, float deltaY);
    void Scale(float scaleX, float scaleY);
    /// Turns the whole transform about the parent's origin.
    void Rotate(float radians);
    /// Turns the axes and leaves the translation.
    void RotateInPlace(float radians);

    /// This transform followed by `next`.
    FMatrix Then(const FMatrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                next.tx + tx * next.a + ty * next.c,
                next.ty + tx * next.b + ty * next.d};
    }
    void Concat(const FMatrix& other) { *this = Then(other); }
    void ConcatOther(const FMatrix& other) { *this = other.Then(*this); }

    /// A singular matrix gives values that are not finite, so no rectangle contains a point mapped through them.
    FMatrix Inverse() const;
    void Invert() { *this = Inverse(); }

    Vector2 GetNewTransformedVector(Vector2 v) const { return {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty}; }
    Vector2 GetTransformedUnitVector() const { return GetNewTransformedVector({1, 1}); }
    float GetScaleX() const { return Vector2{a, b}.magnitude(); }
    float GetScaleY() const { return Vector2{c, d}.magnitude(); }
    float GetRotation() const;

    std::string ToString() const;

    bool operator==(const FMatrix&) const = default;
};
