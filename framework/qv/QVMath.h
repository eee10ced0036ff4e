#pragma once

#include "framework/math/Vector2.h"

/// Angles and waves in single precision. Angles are degrees, clockwise, unless a name says radians.
namespace QVMath {

inline constexpr float RTOD = 57.29578f;
inline constexpr float DTOR = 0.017453292f;
inline constexpr float PI = 3.1415927f;
inline constexpr float HALF_PI = 1.5707964f;
inline constexpr float DOUBLE_PI = 6.2831855f;
inline constexpr float INVERSE_PI = 0.31830987f;
inline constexpr float INVERSE_DOUBLE_PI = 0.15915494f;

/// Wraps into 0..range, negative inputs too. A whole range of 0 leaves the input as it is.
int Mod(int input, int range);
float Mod(float input, float range);

/// The shortest turn from one angle to the other.
float GetDegreeDelta(float startAngle, float endAngle);
float GetRadianDelta(float startAngle, float endAngle);

/// Rises from 0 to 1 and falls back once in every `range`. It moves in coarse steps, about eight to sixteen a period.
float PingPong(float input, float range);
/// Rises from 0 to 1 and falls back once in every 1, smoothly.
float Saw(float input);
/// A half-sine hump in every 1.
float Circ(float input);

Vector2 GetOffsetFromAngle(float angle, float distance);
/// How far `fullPercent` has come from `lowEnd` to `highEnd`, within 0..1.
float GetSubPercent(float fullPercent, float lowEnd, float highEnd);
int RoundUpToNearest(float source, float roundAmount);

} // namespace QVMath
