#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 32'000;
/// No oscillator or filter reaches above this, which leaves room for playing a clip faster.
constexpr float HIGHEST_HERTZ = 12'000;
constexpr float PI = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

inline float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Adds `sound` to `mix` from sample `start` on, and lengthens the mix where needed.
void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain);

/// The root mean square of the loudest stretch of that many samples.
float LoudestLevel(const Samples& samples, std::size_t window);

/// The same numbers with every compiler and library.
class Random {
public:
    /// From -1 to 1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<std::int32_t>(_state)) * 0x1p-31f;
    }

private:
    std::uint32_t _state = 0x9E3779B9;
};

/// A two-pole state-variable filter, which stays calm while its frequency moves.
class Filter {
public:
    static constexpr float FLAT = 0.707f;

    struct Output {
        float low;
        float band;
        float high;
    };

    Filter() = default;
    explicit Filter(float hertz) { Tune(hertz, FLAT); }

    void Tune(float hertz, float resonance) {
        _gain = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        _damping = 1 / resonance;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output Process(float input) {
        const float high = (input - (_gain + _damping) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = _gain * high + band;
        _low = _gain * band + low;
        return {low, band * _damping, high};
    }

private:
    float _gain = 0;
    float _damping = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

/// A delay line. `Read(1)` is the sample written last.
class Delay {
public:
    explicit Delay(std::size_t longest) : _samples(std::bit_ceil(longest + 1)) {}

    float Read(std::size_t delay) const { return _samples[(_written - delay) & (_samples.size() - 1)]; }
    void Write(float sample) { _samples[_written++ & (_samples.size() - 1)] = sample; }

private:
    Samples _samples;
    std::size_t _written = 0;
};

} // namespace synth
