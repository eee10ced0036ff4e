#pragma once

#include "tools/synth/Dsp.h"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Pulse, Fm, Pluck, Noise };

/// The raw wave of a layer. Triangle, saw and pulse are sums of only those harmonics that fit below the limit.
class Oscillator {
public:
    struct Shape {
        /// The part of its period that a pulse is high; where a string is plucked.
        float width;
        /// The modulator's frequency as a multiple of the pitch, and its depth in radians.
        float ratio;
        float index;
    };

    Oscillator(Wave wave, Random& random);

    /// Must come before the first sample, and may come again at any time.
    void Tune(float hertz, const Shape& shape);
    float Next();

private:
    float Pulse() const;
    float Pluck();

    Wave _wave;
    Random& _random;
    Shape _shape{};
    const Samples* _table = nullptr;
    /// In periods.
    float _step = 0;
    float _phase = 0;
    float _modulatorPhase = 0;
    bool _isFirstPeriod = true;
    Delay _string;
};

} // namespace synth
