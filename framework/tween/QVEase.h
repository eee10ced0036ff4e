#pragma once

/// The standard easing curves, from 0 at t = 0 to about 1 at t = 1.
namespace QVEase {

using Function = float (*)(float t);

float Linear(float t);
float QuadIn(float t);
float QuadOut(float t);
float QuadInOut(float t);
float CubeIn(float t);
float CubeOut(float t);
float CubeInOut(float t);
float BackIn(float t);
float BackOut(float t);
float BackInOut(float t);
/// The exponential curves miss their ends by a thousandth.
float ExpoIn(float t);
float ExpoOut(float t);
float ExpoInOut(float t);
float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
float ElasticInOut(float t);

/// A curve that rises over the first half of 0..1 and falls back over the second.
float UpDown(float input, Function ease);

} // namespace QVEase

/// A curve as a function of time: `QVEaseStandard<QVEase::BackOut>(time, start, change, duration)`.
template <QVEase::Function ease>
float QVEaseStandard(float currentTime, float startValue, float change, float duration) {
    return startValue + change * ease(currentTime / duration);
}
