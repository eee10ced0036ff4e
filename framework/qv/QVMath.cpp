/*
 * Wraps numbers and angles by remainders and shapes periodic waves from them. A wave first reduces
 * its input to a phase within one period, then applies a triangle or a sine. No state is kept
 * between calls.
 */
#include "framework/qv/QVMath.h"

#include <algorithm>

namespace QVMath {
namespace {

float ShortestTurn(float turn, float fullTurn) {
    const float angle = std::fmod(turn, fullTurn);
    if (std::abs(angle) < fullTurn / 2)
        return angle;
    // From 350 to 10 degrees the turn is -340, which becomes 20. An exact half turn changes sign:
    // 180 gives -180.
    return angle < 0 ? angle + fullTurn : angle - fullTurn;
}

float Triangle(float phase) {
    return phase < 0.5f ? 2 * phase : 2 - 2 * phase;
}

} // namespace

int Mod(int input, int range) {
    if (range == 0)
        return input;
    // The remainder takes the sign of the input: -1 % 5 is -1, which becomes 4.
    const int remainder = input % range;
    return remainder < 0 ? remainder + range : remainder;
}

float Mod(float input, float range) {
    const float remainder = std::fmod(input, range);
    return remainder < 0 ? remainder + range : remainder;
}

float GetDegreeDelta(float startAngle, float endAngle) {
    return ShortestTurn(endAngle - startAngle, 360);
}

float GetRadianDelta(float startAngle, float endAngle) {
    return ShortestTurn(endAngle - startAngle, DOUBLE_PI);
}

float PingPong(float input, float range) {
    // For a positive range, the added multiple lifts moderately negative inputs above 0, since
    // fmod would keep their sign.
    return Triangle(std::fmod(range * 1'000'000 + input, range) / range);
}

float Saw(float input) {
    return Triangle(Mod(input, 1.0f));
}

float Circ(float input) {
    return std::sin(Mod(input, 1.0f) * PI);
}

Vector2 GetOffsetFromAngle(float angle, float distance) {
    const float radians = angle * DTOR;
    return {std::cos(radians) * distance, -std::sin(radians) * distance};
}

float GetSubPercent(float fullPercent, float lowEnd, float highEnd) {
    // When all three are equal this divides 0 by 0. std::max keeps its first argument against NaN,
    // so the result is 0.
    return std::min(std::max(0.0f, (fullPercent - lowEnd) / (highEnd - lowEnd)), 1.0f);
}

int RoundUpToNearest(float source, float roundAmount) {
    return static_cast<int>(std::ceil(source / roundAmount) * roundAmount);
}

} // namespace QVMath
