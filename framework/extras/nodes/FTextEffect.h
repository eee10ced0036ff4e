#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/tween/QVEase.h"

#include <vector>

/// The colour, offset, rotation and scale of each letter of a text, and where each of the four is heading.
class FTextEffect {
public:
    struct Letter {
        Color color;
        Vector2 offset;
        /// Degrees clockwise, about the letter's centre.
        float rotation;
        float scale;
    };

    /// Stops everything and makes that many plain letters.
    void Reset(int letterCount);

    // Each starts from how the letters look now, at the time last given to `Advance`.
    /// Every letter heads for one of the colours, picked at random.
    void ColorTo(const std::vector<Color>& colors, float duration, QVEase::Function ease = QVEase::Linear);
    void PositionTo(Vector2 offset, float duration, QVEase::Function ease = QVEase::Linear);
    void RotationTo(float rotation, float duration, QVEase::Function ease = QVEase::Linear);
    void ScaleTo(float scale, float duration, QVEase::Function ease = QVEase::Linear);

    /// Letter i runs i × `phase` seconds behind the first.
    void Advance(float time, float phase);

    bool isPlaying() const;
    float time() const { return _time; }
    Letter GetLetter(int index) const;

private:
    template <typename Value>
    struct Sequence {
        struct Key {
            Value from, to, current;
        };

        void Reset(int letterCount, Value value);
        void Start(float time, float newDuration, QVEase::Function newEase, auto nextTarget);
        void Advance(float time, float phase);

        std::vector<Key> keys;
        float startTime = 0;
        float duration = 0;
        QVEase::Function ease = QVEase::Linear;
        bool isOn = false;
    };

    Sequence<Color> _colors;
    Sequence<Vector2> _offsets;
    Sequence<float> _rotations;
    Sequence<float> _scales;
    float _time = 0;
};
