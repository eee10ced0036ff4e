/*
 * Renders one layer of a note. A voice fits the layer's curves to the held time, then works block
 * by block: it tunes the oscillator and filters once, and ramps the envelope across the block's
 * samples. Each sample runs from the wave through breath and vowel to the lowpass, bandpass and
 * highpass. The finished sound is scaled at the end, so filters and vowels shape the tone but not
 * the final level.
 */
#include "tools/synth/Layer.h"
#include "tools/synth/Pitch.h"

namespace synth {
namespace {

/// Curves are read once in this many samples.
constexpr std::size_t BLOCK = 16;
// 16 / 32000 = 0.0005 seconds.
constexpr float BLOCK_SECONDS = static_cast<float>(BLOCK) / SAMPLE_RATE;
/// A decay's time is the time it takes to fall by 60 dB.
constexpr float LOG_OF_1000 = 6.908f;
constexpr float VIBRATO_ONSET_SECONDS = 0.15f;
constexpr float JITTER_HERTZ = 70;
constexpr float LEVEL_WINDOW_SECONDS = 0.03f;
constexpr float BANDPASS_RESONANCE = 2;
constexpr float FORMANT_RESONANCE = 5;
/// The upper formants are raised against the fall of a saw's harmonics.
constexpr std::array<float, Layer::FORMANT_COUNT> FORMANT_GAINS = {1, -1.1f, 0.6f};
/// The share of the plain wave in a vowel: the body that is heard beside the mouth.
constexpr float CHEST_GAIN = 0.25f;

// An S-curve from 0 to 1 with flat ends, which avoids clicks. The clamp lets callers pass times
// outside the stage.
float Ease(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    return progress * progress * (3 - 2 * progress);
}

/// One note of one layer, from its attack to the end of its release.
class Voice {
public:
    Voice(const Layer& layer, Note note, Random& random)
        : _layer(layer), _held(layer.seconds.value_or(note.seconds)), _random(random), _oscillator(layer.wave, random) {
        // Must come before the fitting, so that the note's own pitch is fitted too.
        if (!_layer.pitch)
            _layer.pitch = Curve(note.pitch);
        // Every curve read through At has to be fitted here. Unset filter curves stay empty, and
        // so still count as absent.
        for (Curve* curve : {&_layer.pitch, &_layer.bend, &_layer.index, &_layer.lowpass, &_layer.bandpass,
                             &_layer.highpass, &_layer.level})
            *curve = curve->FittedTo(_held);
        for (Curve& formant : _layer.formants)
            formant = formant.FittedTo(_held);
    }

    Samples Render() {
        // Rounded up to whole blocks, because the loop below always fills one. 0.13 seconds is
        // 4160 samples, or 260 blocks, and becomes 261.
        Samples samples((SampleCount(Length()) / BLOCK + 1) * BLOCK);
        float level = 0;
        for (std::size_t start = 0; start < samples.size(); start += BLOCK) {
            const float time = static_cast<float>(start) / SAMPLE_RATE;
            TuneOscillator(time);
            TuneFilters(time);
            // Aims from the level reached so far at the envelope's value at the block's end, so
            // rounding errors do not pile up.
            const float slope = (Envelope(time + BLOCK_SECONDS) - level) / BLOCK;
            for (std::size_t i = start; i < start + BLOCK; i++, level += slope)
                samples[i] = NextSample() * level;
        }
        return samples;
    }

private:
    // Without a sustain, the sound is 60 dB down once the decay is over, so the rest of a long
    // note is not rendered.
    float Length() const {
        const float released = _held + _layer.release;
        return _layer.decay && _layer.sustain == 0 ? std::min(released, _layer.attack + *_layer.decay) : released;
    }

    float Envelope(float time) const {
        // Stays 1 while the note is held, then eases to 0 over the release.
        const float fading = 1 - Ease((time - _held) / _layer.release);
        float level = Ease(time / _layer.attack) * fading * fading * _layer.level.At(time);
        if (_layer.decay) {
            // Falls from 1 to 0.001 in one decay time, and the lerp turns that into a fall towards
            // the sustain level. Without a decay, the sustain has no effect.
            const float fallen = std::exp(-LOG_OF_1000 * std::max(time - _layer.attack, 0.0f) / *_layer.decay);
            level *= std::lerp(_layer.sustain, 1.0f, fallen);
        }
        if (const auto [hertz, depth] = _layer.tremolo; depth > 0)
            level *= std::max(1 - depth * (1 - std::cos(2 * PI * hertz * time)) / 2, 0.0f);
        return level;
    }

    void TuneOscillator(float time) {
        float pitch = _layer.pitch.At(time) + _layer.bend.At(time);
        // Vibrato grows in over one cycle or 0.15 seconds, whichever is shorter: 0.15 at 5 hertz,
        // 0.05 at 20.
        if (const auto [hertz, depth] = _layer.vibrato; depth != 0)
            pitch += depth * Ease(time * std::max(hertz, 1 / VIBRATO_ONSET_SECONDS)) * std::sin(2 * PI * hertz * time);
        if (_layer.jitter > 0) {
            if (time >= _nextJitterTime) {
                _nextJitterTime += 1 / JITTER_HERTZ;
                _jitterGoal = _random.Next() * _layer.jitter;
            }
            // Each block covers 2 * 70 * 0.0005 = 7% of the way to the goal, so the pitch drifts
            // and does not jump.
            _jitter = std::lerp(_jitter, _jitterGoal, 2 * JITTER_HERTZ * BLOCK_SECONDS);
        }
        _oscillator.Tune(Hertz(pitch + _jitter), {_layer.width, _layer.ratio, _layer.index.At(time)});
    }

    void TuneFilters(float time) {
        // With a vowel, `q` shapes the formants and the lowpass stays flat.
        if (_layer.lowpass)
            _lowpass.Tune(Hertz(_layer.lowpass.At(time)), HasVowel() ? Filter::FLAT : Resonance(Filter::FLAT));
        if (_layer.bandpass)
            _bandpass.Tune(Hertz(_layer.bandpass.At(time)), Resonance(BANDPASS_RESONANCE));
        if (_layer.highpass)
            _highpass.Tune(Hertz(_layer.highpass.At(time)), Filter::FLAT);
        if (HasVowel()) {
            // Formants are already in hertz, unlike the other filters' pitches. A size of 2 halves
            // them, as a bigger mouth would.
            for (int i = 0; i < Layer::FORMANT_COUNT; i++)
                _formants[i].Tune(_layer.formants[i].At(time) / _layer.size, Resonance(FORMANT_RESONANCE));
            _chest.Tune(_layer.formants[0].At(time) / _layer.size, Filter::FLAT);
        }
    }

    float NextSample() {
        float sample = _oscillator.Next();
        if (_layer.breath > 0)
            sample += _layer.breath * _random.Next();
        if (HasVowel()) {
            // The chest and the formants all hear the same plain sample, side by side, and their
            // sum replaces it.
            float voiced = CHEST_GAIN * _chest.Process(sample).low;
            for (int i = 0; i < Layer::FORMANT_COUNT; i++)
                voiced += FORMANT_GAINS[i] * _formants[i].Process(sample).band;
            sample = voiced;
        }
        if (_layer.lowpass)
            sample = _lowpass.Process(sample).low;
        if (_layer.bandpass)
            sample = _bandpass.Process(sample).band;
        if (_layer.highpass)
            sample = _highpass.Process(sample).high;
        return sample;
    }

    // The first formant speaks for all, since a vowel setting fills them together.
    bool HasVowel() const { return static_cast<bool>(_layer.formants[0]); }
    float Resonance(float usual) const { return _layer.resonance.value_or(usual); }

    // A copy, because fitting rewrites its curves.
    Layer _layer;
    float _held;
    Random& _random;
    Oscillator _oscillator;
    Filter _lowpass, _bandpass, _highpass, _chest;
    std::array<Filter, Layer::FORMANT_COUNT> _formants;
    float _jitter = 0;
    float _jitterGoal = 0;
    float _nextJitterTime = 0;
};

} // namespace

Samples Render(const Layer& layer, Note note, Random& random) {
    Samples samples = Voice(layer, note, random).Render();
    // The loudest 0.03 seconds set the scale: at a level of 0.2, a gain of 1 multiplies by 5.
    // Silence is left alone, which avoids a division by zero.
    if (const float level = LoudestLevel(samples, SampleCount(LEVEL_WINDOW_SECONDS)); level > 0) {
        for (float& sample : samples)
            sample *= layer.gain / level;
    }
    return samples;
}

} // namespace synth
