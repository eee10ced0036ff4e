#include "platform/audio/AudioSource.h"

#include "platform/FrameClock.h"
#include "platform/audio/SilentAudio.h"
#include "tests/support/TestTones.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float SILENCE = 0.001f;

struct RenderedAudio : testing::Test {
    RenderedAudio() { source.SetClip(clip); }

    /// The mixer glides to a new gain, so this skips a moment first.
    LoopbackAudio::Frame Level() {
        audio.Render(0.03f);
        return Listen(audio, 0.03f);
    }

    TestTones tones{0.9f};
    LoopbackAudio audio;
    AudioClipPtr clip = audio.LoadClip("Tone");
    AudioSource source;
};

TEST_F(RenderedAudio, PanMovesTheSoundEvenlyBetweenTheSides) {
    source.Play();
    const auto at = [this](float pan) {
        source.SetPan(pan);
        return Level();
    };
    const auto left = at(-1), halfLeft = at(-0.5f), centre = at(0), right = at(1);
    EXPECT_GT(left.left, 10 * left.right);
    EXPECT_GT(right.right, 10 * right.left);
    EXPECT_NEAR(centre.left, centre.right, SILENCE);
    EXPECT_GT(halfLeft.right, left.right + 0.02f);
    EXPECT_LT(halfLeft.right, centre.right - 0.02f);
}

TEST_F(RenderedAudio, OneShotsOverlap) {
    source.PlayOneShot(clip, 0.5f);
    const float one = Level().left;
    audio.Render(1);
    source.PlayOneShot(clip, 0.5f);
    source.PlayOneShot(clip, 0.5f);
    EXPECT_GT(one, 0.05f);
    EXPECT_NEAR(Level().left, 2 * one, 0.01f);
}

TEST_F(RenderedAudio, MuteSilencesEverythingWhateverTheVolumeDoes) {
    source.Play();
    source.PlayOneShot(clip);
    const float loud = Level().left;
    source.SetMuted(true);
    EXPECT_LT(Level().left, SILENCE);
    source.SetVolume(0.5f);
    EXPECT_LT(Level().left, SILENCE);
    source.SetMuted(false);
    EXPECT_NEAR(Level().left, loud / 2, 0.01f);
}

TEST_F(RenderedAudio, APlayingSourceTakesANewClip) {
    source.Play();
    audio.Render(0.1f);
    const TestTones shortTones(0.2f);
    source.SetClip(audio.LoadClip("Short"));
    source.Play();
    EXPECT_GT(Level().left, 0.1f);
    audio.Render(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(RenderedAudio, AFloodOfOneShotsLeavesRoomForOtherSounds) {
    for (int i = 0; i < 1000; i++)
        source.PlayOneShot(clip, 0);
    source.Play();
    EXPECT_GT(Level().left, 0.1f);
}

TEST_F(RenderedAudio, MissingAndDamagedFilesAreNotLoaded) {
    const auto changed = [this](std::size_t at, char byte) { return std::string(tones.tone).replace(at, 1, 1, byte); };
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in the header", tones.tone.substr(0, 30)},
        {"cut in the samples", tones.tone.substr(0, 1000)},
        {"no channels", changed(22, 0)},
        {"8 bits", changed(34, 8)},
        {"huge chunk", changed(19, '\xff')},
    };
    for (const auto& [name, file] : cases) {
        tones.files["Bad.wav"] = file;
        EXPECT_EQ(audio.LoadClip("Bad"), nullptr) << name;
    }
}

void ExpectTimeToPass(Audio& audio, const std::function<void(float)>& pass) {
    const TestTones tones(0.9f);
    AudioSource source;
    source.SetClip(audio.LoadClip("Tone"));
    source.SetPitch(1.5f);
    source.Play();
    pass(0.58f);
    EXPECT_TRUE(source.isPlaying());
    pass(0.04f);
    EXPECT_FALSE(source.isPlaying());

    source.SetPitch(1);
    source.SetLooping(true);
    EXPECT_FALSE(source.isPlaying());
    source.Play(0.5f);
    pass(0.6f);
    EXPECT_NEAR(source.position(), 0.2f, 0.01f);
}

TEST(AudioSource, KeepsTheSameTimeWithAndWithoutADevice) {
    LoopbackAudio loopback;
    ExpectTimeToPass(loopback, [&](float seconds) { loopback.Render(seconds); });
    FrameClock clock;
    SilentAudio silent;
    ExpectTimeToPass(silent, [&](float seconds) { clock.Advance(seconds); });
}

} // namespace
} // namespace platform
