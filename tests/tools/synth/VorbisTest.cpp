#include "tools/synth/Vorbis.h"

#include <gmock/gmock.h>

#include <cmath>

namespace synth {
namespace {

/// A tone on each side that fits the loop a whole number of times, so that the loop has no seam of its own.
Channels Loop(std::size_t frames) {
    Channels channels(2, Samples(frames));
    for (std::size_t i = 0; i < frames; i++) {
        const double turn = 2 * PI * static_cast<double>(i) / static_cast<double>(frames);
        channels[0][i] = static_cast<float>(0.3 * std::sin(turn * std::round(frames / 80.0)));
        channels[1][i] = static_cast<float>(0.2 * std::sin(turn * std::round(frames / 50.0) + 1));
    }
    return channels;
}

/// How far the decoded samples lie from the loop's when they are read `shift` frames late.
double Distance(const Samples& decoded, const Samples& loop, std::ptrdiff_t shift) {
    const auto count = static_cast<std::ptrdiff_t>(loop.size());
    double sum = 0;
    for (std::ptrdiff_t i = 0; i < count; i++) {
        const double difference = decoded[i] - loop[((i - shift) % count + count) % count];
        sum += difference * difference;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Shorter than the encoder's view past either end, about a second, and three seconds that end within a block.
TEST(VorbisLoop, DecodesToExactlyItsFramesWhereTheyBelong) {
    for (const std::size_t frames : {1000u, 32'017u, 97'023u}) {
        SCOPED_TRACE(frames);
        const Channels loop = Loop(frames);
        const Channels decoded = DecodeVorbis(EncodeVorbisLoop(loop));
        ASSERT_EQ(decoded.size(), 2u);
        for (std::size_t channel = 0; channel < 2; channel++) {
            ASSERT_EQ(decoded[channel].size(), frames);
            const double inPlace = Distance(decoded[channel], loop[channel], 0);
            EXPECT_LT(3 * inPlace, Distance(decoded[channel], loop[channel], 1));
            EXPECT_LT(3 * inPlace, Distance(decoded[channel], loop[channel], -1));
        }
    }
}

// The game's sound files promise a peak below 0.9.
TEST(VorbisLoop, ALoopThatNoQualityKeepsCleanIsRefused) {
    Channels loud = Loop(4000);
    for (Samples& channel : loud) {
        for (float& sample : channel)
            sample *= 3.2f;
    }
    EXPECT_THAT([&] { EncodeVorbisLoop(loud); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("keeps this loop clean")));
}

/// A tone that swells from silence and dies away into it again.
Channels OneShot(std::size_t frames, double amplitude) {
    Channels channels(1, Samples(frames));
    for (std::size_t i = 0; i < frames; i++) {
        const double swell = std::sin(PI * static_cast<double>(i) / static_cast<double>(frames - 1));
        channels[0][i] = static_cast<float>(amplitude * swell * std::sin(2 * PI * 2000 * i / SAMPLE_RATE));
    }
    return channels;
}

// The sound files promise silent ends to an effect that is not a loop, and the game holds long effects compressed.
TEST(VorbisEffect, DecodesToItsFramesAndIsSilentAtEitherEnd) {
    for (const std::size_t frames : {SHORTEST_COMPRESSED_EFFECT, std::size_t{57'331}}) {
        SCOPED_TRACE(frames);
        const Channels effect = OneShot(frames, 0.8);
        const Channels decoded = DecodeVorbis(EncodeVorbisEffect(effect));
        ASSERT_EQ(decoded.size(), 1u);
        ASSERT_EQ(decoded[0].size(), frames);
        EXPECT_LT(std::abs(decoded[0].front()), 0.001);
        EXPECT_LT(std::abs(decoded[0].back()), 0.001);
        EXPECT_LT(3 * Distance(decoded[0], effect[0], 0), Distance(decoded[0], effect[0], 1));
    }
}

TEST(VorbisEffect, AnEffectThatNoQualityKeepsCleanIsRefused) {
    EXPECT_THAT([] { EncodeVorbisEffect(OneShot(20'000, 1.5)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("keeps this effect clean")));
}

} // namespace
} // namespace synth
