/*
 * Generates raw waves by stepping a phase through tables that hold one period each. Tune sets the
 * step and picks a table with no more harmonics than the pitch leaves room for; Next moves the
 * phase on and reads that table, directly or by way of a pulse, a modulator or a plucked string.
 * The tables are built on first use and shared by all oscillators.
 */
#include "tools/synth/Oscillator.h"

#include <map>

namespace synth {
namespace {

// Must be a power of two, because Read wraps its index with a bit mask.
constexpr int TABLE_SIZE = 2048;
constexpr int MOST_HARMONICS = 128;
constexpr float LOWEST_HERTZ = 8;

Samples SumHarmonics(Wave wave, int count) {
    static const Samples sine = [] {
        Samples table(TABLE_SIZE);
        for (int i = 0; i < TABLE_SIZE; i++)
            table[i] = std::sin(2 * PI * i / TABLE_SIZE);
        return table;
    }();

    Samples table(TABLE_SIZE);
    for (int harmonic = 1; harmonic <= count; harmonic += wave == Wave::Triangle ? 2 : 1) {
        const float order = static_cast<float>(harmonic);
        // A triangle has odd harmonics of alternating sign, such as -1/9 for the third and 1/25
        // for the fifth. Every other wave gets the falling 1/order of a saw.
        const float level = wave == Wave::Triangle ? (harmonic % 4 == 1 ? 1 : -1) / (order * order) : 1 / order;
        // The top harmonics fade out, so that a glide does not click as they come and go.
        const float taper = std::cos(PI / 2 * (order - 1) / static_cast<float>(count));
        for (int i = 0; i < TABLE_SIZE; i++)
            table[i] += level * taper * sine[i * harmonic % TABLE_SIZE];
    }
    return table;
}

const Samples& TableFor(Wave wave, float hertz) {
    static std::map<std::pair<Wave, int>, Samples> tables;
    const bool isPure = wave == Wave::Sine || wave == Wave::Fm || wave == Wave::Noise;
    const int count = isPure ? 1 : std::clamp(static_cast<int>(HIGHEST_HERTZ / hertz), 1, MOST_HARMONICS);
    // References into a std::map survive later insertions, so oscillators can keep pointing at
    // their tables.
    Samples& table = tables[{wave, count}];
    if (table.empty())
        table = SumHarmonics(wave, count);
    return table;
}

float Read(const Samples& table, float phase) {
    constexpr float WHOLE_PERIODS = 8; // Keeps a modulated phase positive.
    // A phase of 0.25 gives position 16896, which the mask turns into entry 512. The mask also
    // joins the last entry to the first.
    const float position = (phase + WHOLE_PERIODS) * TABLE_SIZE;
    const int whole = static_cast<int>(position);
    const float before = table[whole & (TABLE_SIZE - 1)];
    return before + (table[(whole + 1) & (TABLE_SIZE - 1)] - before) * (position - static_cast<float>(whole));
}

/// True when the phase has begun a new period.
bool Advance(float& phase, float step) {
    phase += step;
    if (phase < 1)
        return false;
    // A modulator may step over more than one period at once, so all whole periods go: 2.3 becomes
    // 0.3.
    phase -= std::floor(phase);
    return true;
}

} // namespace

Oscillator::Oscillator(Wave wave, Random& random)
    : _wave(wave), _random(random), _string(wave == Wave::Pluck ? SampleCount(1 / LOWEST_HERTZ) + 2 : 0) {}

void Oscillator::Tune(float hertz, const Shape& shape) {
    hertz = std::clamp(hertz, LOWEST_HERTZ, HIGHEST_HERTZ);
    // The step starts at zero and a clamped pitch never gives zero, so the first call is sure to
    // set the table.
    if (const float step = hertz / SAMPLE_RATE; step != _step) {
        _step = step;
        _table = &TableFor(_wave, hertz);
    }
    _shape = shape;
}

float Oscillator::Next() {
    if (Advance(_phase, _step))
        _isFirstPeriod = false;
    switch (_wave) {
    case Wave::Pulse: return Pulse();
    case Wave::Pluck: return Pluck();
    case Wave::Noise: return _random.Next();
    case Wave::Fm:
        Advance(_modulatorPhase, _step * _shape.ratio);
        return Read(*_table, _phase + Read(*_table, _modulatorPhase) * _shape.index / (2 * PI));
    default: return Read(*_table, _phase);
    }
}

float Oscillator::Pulse() const {
    // Two equal saws, one shifted by the width, cancel each other's slope and leave two flat
    // levels.
    return Read(*_table, _phase) - Read(*_table, _phase + _shape.width);
}

/// One period of a pulse runs round a delay line and is smoothed on each trip, so its overtones die first.
float Oscillator::Pluck() {
    const float delay = 1 / _step - 0.5f; // The smoothing adds the other half sample.
    // For a period of 100.3 samples the delay is 99.8, so samples 99, 100 and 101 back weigh 0.1,
    // 0.5 and 0.4. Their mean delay is 100.3 again, which keeps the string in tune between whole
    // samples.
    const auto whole = static_cast<std::size_t>(delay);
    const float fraction = delay - static_cast<float>(whole);
    const float returned =
        (_string.Read(whole) * (1 - fraction) + _string.Read(whole + 1) + _string.Read(whole + 2) * fraction) / 2;
    const float sample = returned + (_isFirstPeriod ? Pulse() : 0);
    _string.Write(sample);
    return sample;
}

} // namespace synth
