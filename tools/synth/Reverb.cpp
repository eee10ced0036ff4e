#include "tools/synth/Reverb.h"

namespace synth {
namespace {

// Primes, so that the echoes never line up.
constexpr std::size_t LINE_LENGTHS[] = {887, 1061, 1249, 1459, 1693, 1949, 2213, 2539};
constexpr std::size_t DIFFUSER_LENGTHS[] = {113, 241, 379};
constexpr float DIFFUSION = 0.6f;
constexpr float BRIGHTNESS = 0.6f;

/// A Hadamard transform: every value gets an equal share of every other, without gain or loss.
template <std::size_t N>
void Scatter(std::array<float, N>& values) {
    for (std::size_t stride = 1; stride < N; stride *= 2) {
        const auto before = values;
        for (std::size_t i = 0; i < N; i++)
            values[i] = before[i ^ stride] + (i & stride ? -before[i] : before[i]);
    }
    for (float& value : values)
        value /= std::sqrt(static_cast<float>(N));
}

} // namespace

Reverb::Reverb(float seconds) {
    for (const auto length : LINE_LENGTHS)
        _lines.push_back({length, Amplitude(-60 * static_cast<float>(length) / SAMPLE_RATE / seconds), Delay(length)});
    for (const auto length : DIFFUSER_LENGTHS)
        _diffusers.push_back({length, DIFFUSION, Delay(length)});
    const float typicalFeedback = _lines[LINE_COUNT / 2].feedback;
    _inputGain = std::sqrt(1 - typicalFeedback * typicalFeedback);
}

std::array<float, 2> Reverb::Process(float input) {
    // The offset keeps a dying tail out of the denormal numbers, which are very slow.
    constexpr float FLOOR = 1e-12f;
    input = _rumble.Process(input + FLOOR).high * _inputGain + FLOOR;
    for (Line& diffuser : _diffusers) {
        const float delayed = diffuser.delay.Read(diffuser.length);
        const float fed = input + delayed * diffuser.feedback;
        diffuser.delay.Write(fed);
        input = delayed - fed * diffuser.feedback;
    }

    std::array<float, LINE_COUNT> returned;
    for (std::size_t i = 0; i < LINE_COUNT; i++) {
        Line& line = _lines[i];
        line.damped += (line.delay.Read(line.length) - line.damped) * BRIGHTNESS;
        returned[i] = line.damped * line.feedback;
    }
    Scatter(returned);
    for (std::size_t i = 0; i < LINE_COUNT; i++)
        _lines[i].delay.Write(returned[i] + (i % 3 == 0 ? -input : input));
    return {returned[1], returned[2]};
}

} // namespace synth
