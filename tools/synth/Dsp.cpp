/*
 * Adds sounds together and measures loudness, each in a single pass over the samples.
 */
#include "tools/synth/Dsp.h"

namespace synth {

void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); i++)
        mix[start + i] += sound[i] * gain;
}

float LoudestLevel(const Samples& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); i++) {
        energy += samples[i] * samples[i];
        // Dropping the square that leaves the window keeps a running sum. A sound shorter than the
        // window is still divided by all of it.
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

} // namespace synth
