#pragma once

#include <cmath>

/// A point or a direction in the plane; y is up.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    /// The same direction at length 1, or zero for a vector too short to have one.
    Vector2 normalized() const {
        constexpr float SHORTEST = 1e-5f;
        const float length = magnitude();
        return length > SHORTEST ? *this / length : Vector2{};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float amount) {
    return from + (to - from) * amount;
}
