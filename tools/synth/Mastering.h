#pragma once

#include "tools/synth/Dsp.h"
#include "tools/synth/Source.h"

namespace synth {

/// One channel or two, equally long.
using Channels = std::vector<Samples>;

/// The last steps of every clip: the room, the loudness, and either clean ends or a seamless loop.
struct Mastering {
    /// In dB of full scale: of a loop as a whole, or of another clip's loudest moment. The peak's limit comes first.
    float loudness = -14;
    float reverbMix = 0;
    float reverbSeconds = 0;
    /// When above zero, whatever sounds beyond this time comes round to the start.
    double loopSeconds = 0;

    /// Takes a `loudness` or `reverb` line; false for any other.
    bool Parse(std::string_view keyword, Words rest);
    void Apply(Channels& channels) const;
};

/// A 16-bit PCM file.
std::string EncodeWav(const Channels& channels);

} // namespace synth
