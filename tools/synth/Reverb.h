#pragma once

#include "tools/synth/Dsp.h"

#include <array>

namespace synth {

/// A room: eight delay lines that feed each other and lose their treble as they go.
class Reverb {
public:
    /// `seconds` is how long the room takes to fall by 60 dB.
    explicit Reverb(float seconds);

    /// The room's answer on the left and on the right, about as loud as a steady input.
    std::array<float, 2> Process(float input);

private:
    static constexpr std::size_t LINE_COUNT = 8;

    struct Line {
        std::size_t length;
        float feedback;
        Delay delay;
        float damped = 0;
    };

    std::vector<Line> _lines;
    std::vector<Line> _diffusers;
    Filter _rumble{220};
    float _inputGain;
};

} // namespace synth
