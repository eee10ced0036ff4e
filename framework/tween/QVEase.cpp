/*
 * Builds most curves from a few "in" shapes: Reversed turns one into its "out" form, and Joined
 * plays both at half size, one after the other.
 */
#include "framework/tween/QVEase.h"

#include <cmath>
#include <numbers>

namespace QVEase {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// QuadOut(0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Reversed(Function ease, float t) {
    return 1 - ease(1 - t);
}

// QuadInOut(0.25) is QuadIn(0.5) / 2 = 0.125.
float Joined(Function in, Function out, float t) {
    return t < 0.5f ? in(t * 2) / 2 : 0.5f + out(t * 2 - 1) / 2;
}

} // namespace

float Linear(float t) {
    return t;
}

float QuadIn(float t) {
    return t * t;
}

float QuadOut(float t) {
    return Reversed(QuadIn, t);
}

float QuadInOut(float t) {
    return Joined(QuadIn, QuadOut, t);
}

float CubeIn(float t) {
    return t * t * t;
}

float CubeOut(float t) {
    return Reversed(CubeIn, t);
}

float CubeInOut(float t) {
    return Joined(CubeIn, CubeOut, t);
}

float BackIn(float t) {
    // Below 0 until t is about 0.63, so the value first backs away from its goal.
    return t * t * (2.70158f * t - 1.70158f);
}

float BackOut(float t) {
    return Reversed(BackIn, t);
}

float BackInOut(float t) {
    return Joined(BackIn, BackOut, t);
}

float ExpoIn(float t) {
    return std::exp2(10 * (t - 1));
}

float ExpoOut(float t) {
    return Reversed(ExpoIn, t);
}

float ExpoInOut(float t) {
    return Joined(ExpoIn, ExpoOut, t);
}

float SineIn(float t) {
    return 1 - std::cos(t * PI / 2);
}

float SineOut(float t) {
    return Reversed(SineIn, t);
}

float SineInOut(float t) {
    return Joined(SineIn, SineOut, t);
}

float ElasticIn(float t) {
    return Reversed(ElasticOut, t);
}

float ElasticOut(float t) {
    // At t = 0 the sine is -1, which cancels the 1; later the shrinking wave swings around 1.
    return std::exp2(-10 * t) * std::sin((t - 0.075f) * 2 * PI / 0.3f) + 1;
}

float ElasticInOut(float t) {
    return Joined(ElasticIn, ElasticOut, t);
}

float UpDown(float input, Function ease) {
    // Only the fraction counts, so the curve repeats: 1.25 and -0.25 both give ease(0.5).
    const float t = input - std::floor(input);
    return ease(t < 0.5f ? 2 * t : 2 - 2 * t);
}

} // namespace QVEase
