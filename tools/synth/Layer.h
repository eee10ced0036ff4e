#pragma once

#include "tools/synth/Curve.h"
#include "tools/synth/Oscillator.h"

#include <array>

namespace synth {

/// What a layer or an instrument is asked to play.
struct Note {
    float pitch = 60;
    /// How long it is held; the release comes on top.
    float seconds = 0.1f;

    auto operator<=>(const Note&) const = default;
};

/// One wave with its pitch, filters and envelope. assets/README.md describes each setting.
struct Layer {
    static constexpr int FORMANT_COUNT = 3;

    struct Wobble {
        float hertz = 0;
        float depth = 0;
    };

    Wave wave = Wave::Sine;
    std::optional<float> seconds;
    float gain = 1;

    Curve pitch;
    Curve bend{0};
    Wobble vibrato;
    float jitter = 0;

    float width = 0.5f;
    float ratio = 1;
    Curve index{1};
    float breath = 0;

    /// The frequencies of filters are pitches, so that they sweep evenly to the ear.
    Curve lowpass;
    Curve bandpass;
    Curve highpass;
    std::optional<float> resonance;
    std::array<Curve, FORMANT_COUNT> formants;
    float size = 1;

    float attack = 0.004f;
    std::optional<float> decay;
    float sustain = 0;
    float release = 0.03f;
    Curve level{1};
    Wobble tremolo;

    /// Nothing when the name is not a wave's.
    static std::optional<Layer> OfWave(std::string_view name);
    /// Applies one `key=value` word.
    void Set(std::string_view setting);
};

/// Plays a layer. Whatever its wave and filters, it comes out at the level of its `gain`.
Samples Render(const Layer& layer, Note note, Random& random);

} // namespace synth
