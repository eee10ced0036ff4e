#pragma once

#include "tools/synth/Mastering.h"
#include "tools/synth/Score.h"

namespace synth {

/// One step of a part that sounds: a note, a chord or a drum hit.
struct Stroke {
    /// In beats from the start of the piece, swing included.
    double start;
    double end;
    std::vector<int> pitches;
    float strength;
};

/// Everything that a part plays, in order.
std::vector<Stroke> StrokesOf(const Score& score, const Score::Part& part);

/// Plays the whole score into a stereo loop.
Channels Arrange(const Score& score);

} // namespace synth
