/*
 * Keeps sums, differences and conversions from overflowing by returning the nearest limit instead.
 * The second operand takes the type of the first, so a long plus an int is computed as a long.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the limits of its type. Any number may come out of a save file.

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    // A sum overflows only when both signs agree, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    // Here the limits swap, as subtracting a negative number goes upwards.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return difference;
}

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncates towards zero.
constexpr std::int64_t SaturateToLong(double value) {
    constexpr double LIMIT = 0x1p63;
    // Casting a double outside the range is undefined, so both ends are tested first. NaN fails
    // both tests and gives the minimum.
    if (value >= LIMIT)
        return std::numeric_limits<std::int64_t>::max();
    return value > -LIMIT ? static_cast<std::int64_t>(value) : std::numeric_limits<std::int64_t>::min();
}
