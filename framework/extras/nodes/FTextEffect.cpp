/*
 * Animates four values per letter, each in a Sequence of its own with its own start, duration and
 * ease. The methods ending in To set targets from the time last given to Advance, which then works
 * out the current values that GetLetter reads. The four run independently, but Reset gives them
 * all the same number of letters.
 */
#include "framework/extras/nodes/FTextEffect.h"

#include "framework/qv/QVRandom.h"

namespace {

// Must stand before the templates that call it: for plain floats, argument-dependent lookup finds
// nothing later on.
float Lerp(float from, float to, float amount) {
    return std::lerp(from, to, amount);
}

} // namespace

template <typename Value>
void FTextEffect::Sequence<Value>::Reset(int letterCount, Value value) {
    keys.assign(letterCount, {value, value, value});
    isOn = false;
}

template <typename Value>
void FTextEffect::Sequence<Value>::Start(float time, float newDuration, QVEase::Function newEase, auto nextTarget) {
    // Starting from `current` avoids a jump when a running move is replaced. `nextTarget` is
    // called once per letter, which lets ColorTo pick a colour for each.
    for (Key& key : keys)
        key = {key.current, nextTarget(), key.current};
    startTime = time;
    duration = newDuration;
    ease = newEase;
    isOn = true;
}

template <typename Value>
void FTextEffect::Sequence<Value>::Advance(float time, float phase) {
    // Switched off here and on again below if some letter is still short of its end. Once off, the
    // values stay put, even if time runs backwards.
    if (!std::exchange(isOn, false))
        return;
    for (std::size_t i = 0; i < keys.size(); i++) {
        auto& [from, to, current] = keys[i];
        // With a start at 1 s, a phase of 0.1 and a duration of 0.5, letter 2 at 1.45 s has 0.25 s
        // behind it and is halfway before easing.
        const float elapsed = time - startTime - static_cast<float>(i) * phase;
        isOn |= elapsed < duration;
        // The end is tested first, so a duration of 0 never gets to the division.
        current = elapsed >= duration ? to : elapsed <= 0 ? from : Lerp(from, to, ease(elapsed / duration));
    }
}

void FTextEffect::Reset(int letterCount) {
    _colors.Reset(letterCount, Color::white);
    _offsets.Reset(letterCount, {});
    _rotations.Reset(letterCount, 0);
    _scales.Reset(letterCount, 1);
}

void FTextEffect::ColorTo(const std::vector<Color>& colors, float duration, QVEase::Function ease) {
    _colors.Start(_time, duration, ease, [&] { return QVRandom::GetRandomItem(colors); });
}

void FTextEffect::PositionTo(Vector2 offset, float duration, QVEase::Function ease) {
    _offsets.Start(_time, duration, ease, [=] { return offset; });
}

void FTextEffect::RotationTo(float rotation, float duration, QVEase::Function ease) {
    _rotations.Start(_time, duration, ease, [=] { return rotation; });
}

void FTextEffect::ScaleTo(float scale, float duration, QVEase::Function ease) {
    _scales.Start(_time, duration, ease, [=] { return scale; });
}

void FTextEffect::Advance(float time, float phase) {
    _time = time;
    _colors.Advance(time, phase);
    _offsets.Advance(time, phase);
    _rotations.Advance(time, phase);
    _scales.Advance(time, phase);
}

bool FTextEffect::isPlaying() const {
    return _colors.isOn || _offsets.isOn || _rotations.isOn || _scales.isOn;
}

FTextEffect::Letter FTextEffect::GetLetter(int index) const {
    // The checked `at` on the colours covers the other three lists, which have the same length.
    return {_colors.keys.at(index).current, _offsets.keys[index].current, _rotations.keys[index].current,
            _scales.keys[index].current};
}
