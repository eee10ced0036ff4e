/*
 * Finishes a rendered clip and packs it as the bytes of a WAV file. Apply lengthens the channels
 * so that tails can ring out, adds the room, filters out rumble and folds a loop's tail onto its
 * start. It then sets the loudness, and trims the end of a clip that does not loop. The channels
 * leave it equally long, which EncodeWav relies on to interleave them.
 */
#include "tools/synth/Mastering.h"

#include "tools/synth/Reverb.h"

namespace synth {
namespace {

constexpr float HIGHEST_PEAK = 0.89f;
constexpr float RUMBLE_HERTZ = 30;
/// The ear, and a small loudspeaker, make little of what lies below this, so loudness leaves it out.
constexpr float LOUDNESS_FROM_HERTZ = 120;
constexpr float MOMENT_SECONDS = 0.1f;
constexpr float INAUDIBLE = 0.001f;
constexpr float SETTLING_SECONDS = 0.2f;
constexpr float FADE_OUT_SECONDS = 0.01f;

// Adds each sample past `length` to the one it meets in the next round: with a length of 4, sample
// 9 lands on sample 1. A shorter clip is padded with silence. `length` must not be zero.
void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); i++)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void AddReverb(Channels& channels, float mix, float seconds) {
    Reverb reverb(seconds);
    const float share = 1.0f / static_cast<float>(channels.size());
    for (std::size_t i = 0; i < channels[0].size(); i++) {
        float input = 0;
        for (const Samples& channel : channels)
            input += channel[i] * share;
        const auto room = reverb.Process(input);
        for (std::size_t side = 0; side < channels.size(); side++)
            channels[side][i] += room[side] * mix;
    }
}

Samples Highpassed(Samples samples, float hertz) {
    Filter filter(hertz);
    for (float& sample : samples)
        sample = filter.Process(sample).high;
    return samples;
}

// One gain serves all channels, which keeps their balance. For -14 dB, an amplitude of about 0.2,
// a level of 0.1 asks for a gain of 2, but a peak of 0.6 allows only 0.89 / 0.6, about 1.48, so
// the peak decides.
void SetLoudness(Channels& channels, float decibels, std::size_t window) {
    float level = 0;
    float peak = 0;
    for (const Samples& channel : channels) {
        level = std::max(level, LoudestLevel(Highpassed(channel, LOUDNESS_FROM_HERTZ), window));
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    if (level == 0)
        throw std::runtime_error("the clip is silent");
    const float gain = std::min(Amplitude(decibels) / level, HIGHEST_PEAK / peak);
    for (Samples& channel : channels) {
        for (float& sample : channel)
            sample *= gain;
    }
}

void TrimTail(Channels& channels) {
    std::size_t length = 0;
    for (const Samples& channel : channels) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float s) { return std::abs(s) > INAUDIBLE; });
        // The distance to the reversed end counts the samples up to and including the last audible
        // one, or 0 if there is none.
        length = std::max(length, static_cast<std::size_t>(channel.rend() - last));
    }
    const std::size_t fade = SampleCount(FADE_OUT_SECONDS);
    for (Samples& channel : channels) {
        channel.resize(length + fade);
        for (std::size_t i = 0; i < fade; i++)
            channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// Lowest byte first, as WAV wants it: 300 in two bytes is 44, 1.
void Append(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; i++)
        bytes += static_cast<char>(value >> 8 * i);
}

} // namespace

bool Mastering::Parse(std::string_view keyword, Words rest) {
    if (keyword == "loudness") {
        loudness = ParseNumber(Only(rest));
    } else if (keyword == "reverb") {
        const auto [mix, seconds] = Cut(Only(rest), ':');
        reverbMix = ParsePositive(mix);
        reverbSeconds = ParsePositive(seconds);
    } else {
        return false;
    }
    return true;
}

void Mastering::Apply(Channels& channels) const {
    const std::size_t length = std::max(channels.front().size(), channels.back().size());
    for (Samples& channel : channels)
        channel.resize(length + SampleCount(reverbSeconds + SETTLING_SECONDS));
    if (reverbMix > 0)
        AddReverb(channels, reverbMix, reverbSeconds);

    // Every step so far is linear, so a tail laid over the start is just what a second time round would sound like.
    const std::size_t loop = SampleCount(loopSeconds);
    for (Samples& channel : channels) {
        // Filtering before the wrap carries the filter's own ringing across the seam. Done
        // afterwards, it would start from rest at the loop's first sample.
        channel = Highpassed(std::move(channel), RUMBLE_HERTZ);
        if (loop > 0)
            WrapAround(channel, loop);
    }
    // Comes after the wrap, because the overlaid tail changes both level and peak, and before the
    // trim, whose threshold is meant for the final level.
    SetLoudness(channels, loudness, loop > 0 ? loop : SampleCount(MOMENT_SECONDS));
    if (loop == 0)
        TrimTail(channels);
}

std::string EncodeWav(const Channels& channels) {
    constexpr int SAMPLE_BYTES = 2;
    // What follows the first size field, up to the samples: 4 bytes of "WAVE", 8 + 16 of format
    // and 8 of data heading.
    constexpr int BYTES_BEFORE_DATA = 36;
    constexpr int FORMAT_BYTES = 16;
    constexpr int PCM_ENCODING = 1;
    const std::size_t frameBytes = channels.size() * SAMPLE_BYTES;
    const std::size_t dataBytes = channels[0].size() * frameBytes;

    std::string bytes = "RIFF";
    Append(bytes, BYTES_BEFORE_DATA + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, FORMAT_BYTES, 4);
    Append(bytes, PCM_ENCODING, 2);
    Append(bytes, channels.size(), 2);
    Append(bytes, SAMPLE_RATE, 4);
    Append(bytes, SAMPLE_RATE * frameBytes, 4);
    Append(bytes, frameBytes, 2);
    Append(bytes, 8 * SAMPLE_BYTES, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (std::size_t i = 0; i < channels[0].size(); i++) {
        // Samples must lie within -1 to 1 to fit 16 bits. The unsigned cast keeps the two's
        // complement pattern, so -1 is written as 255, 255.
        for (const Samples& channel : channels)
            Append(bytes, static_cast<std::uint16_t>(std::lrint(channel[i] * INT16_MAX)), SAMPLE_BYTES);
    }
    return bytes;
}

} // namespace synth
