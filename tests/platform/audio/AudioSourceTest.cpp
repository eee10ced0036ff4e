/*
 * Plays short generated clips through a loopback mixer and judges them by the levels it renders
 * and by what the source reports about its playback. The fixture gives its tests a mixer, a loaded
 * clip and a source already holding that clip. Later tests compare a compressed loop with the same
 * samples held in memory, and run one timing check against both the loopback mixer and silent
 * audio. Time moves only when a test renders or advances the clock, so the expected positions can
 * be worked out by hand.
 */
#include "platform/audio/AudioSource.h"

#include "platform/FrameClock.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/Vorbis.h"
#include "tests/support/TestTones.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Levels below this count as silence; it is also how far apart the two sides may be when the pan
// is central.
constexpr float SILENCE = 0.001f;

struct RenderedAudio : testing::Test {
    RenderedAudio() { source.SetClip(clip); }

    /// The mixer glides to a new gain, so this skips a moment first.
    LoopbackAudio::Frame Level() {
        audio.Render(0.03f);
        return Listen(audio, 0.03f);
    }

    // The order of these members matters: the clip is loaded while the fixture is being built, so
    // the tones and the mixer must come before it. The clip lasts 0.9 seconds, and each call of
    // Level uses up 0.06 of them.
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
    // Half left has to lie clearly between the two ends, so a pan that jumped from side to centre
    // would fail here.
    EXPECT_GT(halfLeft.right, left.right + 0.02f);
    EXPECT_LT(halfLeft.right, centre.right - 0.02f);
}

TEST_F(RenderedAudio, OneShotsOverlap) {
    source.PlayOneShot(clip, 0.5f);
    const float one = Level().left;
    // One second outlasts the 0.9 second clip, so the first shot is over and the next level holds
    // just the two new ones.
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
    // Half of the loud level shows that the volume set while muted was kept, and that it scales
    // the one-shot as well as the clip.
    EXPECT_NEAR(Level().left, loud / 2, 0.01f);
}

TEST_F(RenderedAudio, APlayingSourceTakesANewClip) {
    source.Play();
    audio.Render(0.1f);
    const TestTones shortTones(0.2f);
    source.SetClip(audio.LoadClip("Short"));
    source.Play();
    EXPECT_GT(Level().left, 0.1f);
    // With the 0.06 seconds of Level this makes 0.26, past the end of the 0.2 second clip; the old
    // clip would still be playing.
    audio.Render(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(RenderedAudio, AFloodOfOneShotsLeavesRoomForOtherSounds) {
    // At volume 0 the shots add nothing to the level, so what is heard below comes from Play
    // alone.
    for (int i = 0; i < 1000; i++)
        source.PlayOneShot(clip, 0);
    source.Play();
    EXPECT_GT(Level().left, 0.1f);
}

TEST_F(RenderedAudio, MissingAndDamagedFilesAreNotLoaded) {
    const auto changed = [this](std::size_t at, char byte) { return std::string(tones.tone).replace(at, 1, 1, byte); };
    const std::string& ogg = tones.loop;
    // The start of the first Ogg page in the second half of the file. Pages carry a checksum and a
    // sequence number, which is how a changed byte or a dropped page can be noticed.
    const std::size_t pageInTheMiddle = ogg.find("OggS", ogg.size() / 2);
    // The offsets are those of a plain WAV header: 19 is the top byte of the format chunk's size,
    // 22 the channel count and 34 the bits per sample. No value stands for a file that is not
    // there.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Ogg cut in a page", ogg.substr(0, ogg.size() - 100)},
        {"Ogg cut where a page begins, so that every page left is whole", ogg.substr(0, pageInTheMiddle)},
        {"Ogg with a byte of sound changed", std::string(ogg).replace(pageInTheMiddle + 200, 1, 1, '\x5a')},
        {"Ogg with a page left out",
         std::string(ogg).erase(pageInTheMiddle, ogg.find("OggS", pageInTheMiddle + 4) - pageInTheMiddle)},
        {"Ogg headers alone", ogg.substr(0, ogg.find("OggS", ogg.find("OggS", 4) + 4))},
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in the header", tones.tone.substr(0, 30)},
        {"cut in the samples", tones.tone.substr(0, 1000)},
        {"no channels", changed(22, 0)},
        {"8 bits", changed(34, 8)},
        {"huge chunk", changed(19, '\xff')},
    };
    SilentAudio silent;
    for (const auto& [name, file] : cases) {
        tones.files["Bad.wav"] = file;
        EXPECT_EQ(audio.LoadClip("Bad"), nullptr) << name;
        EXPECT_EQ(silent.LoadClip("Bad"), nullptr) << name;
    }
    // The undamaged Ogg loads, so the refusals above come from the damage and not from the format.
    tones.files["Good.ogg"] = ogg;
    EXPECT_NE(audio.LoadClip("Good", ".ogg"), nullptr);
}

// Wraps 16-bit samples in a 44-byte WAV header. Each value is written with the width of its type
// and in the machine's byte order, so the casts fix the layout and the machine must be
// little-endian, as WAV is. For 200 samples the data is 400 bytes, the size after RIFF 436 and the
// whole file 444.
std::string WavFile(const VorbisTrack& track, const std::vector<std::int16_t>& samples) {
    std::string file = "RIFF";
    const auto put = [&file](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(track.channels);
    const auto rate = static_cast<std::uint32_t>(track.sampleRate);
    put(36 + bytes);
    file += "WAVEfmt ";
    put(std::uint32_t{16}), put(std::uint16_t{1}), put(channels), put(rate);
    put(rate * channels * 2), put(static_cast<std::uint16_t>(channels * 2)), put(std::uint16_t{16});
    file += "data";
    put(bytes);
    file.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return file;
}

// The stream decodes a twentieth of a second at a time, so this crosses many buffers and the seam twice.
TEST(AudioStream, LoopsExactlyAsTheSameSamplesDoFromMemory) {
    TestTones tones(0.9f);
    VorbisDecoder decoder(std::make_shared<const std::string>(tones.loop));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.track().frameCount * 2));
    ASSERT_EQ(decoder.Read(samples), decoder.track().frameCount);
    tones.files["Memory.wav"] = WavFile(decoder.track(), samples);
    // Starting at 0.3 and rendering 2.2 seconds reaches 2.5; less two rounds of 0.9, that leaves
    // 0.7. Each run has its own mixer and source, so nothing carries over from the other.
    const auto play = [&](const char* file) {
        LoopbackAudio mixer;
        AudioSource source;
        source.SetClip(mixer.LoadClip(file, ".ogg"));
        source.SetLooping(true);
        source.Play(0.3f);
        auto frames = mixer.Render(2.2f);
        EXPECT_NEAR(source.position(), 0.7f, 0.01f) << file;
        return frames;
    };
    tones.files["Stream.ogg"] = tones.loop;
    // WAV bytes under an .ogg name, because play loads both files with that extension.
    tones.files["Memory.ogg"] = tones.files["Memory.wav"];
    const auto fromMemory = play("Memory"), streamed = play("Stream");
    ASSERT_EQ(fromMemory.size(), streamed.size());
    // The resampler hears what comes before the start in memory, and silence before a stream, so it takes a moment to
    // agree.
    constexpr std::size_t SETTLED = LoopbackAudio::SAMPLE_RATE / 100;
    float largest = 0, difference = 0;
    for (std::size_t i = SETTLED; i < streamed.size(); i++) {
        largest = std::max(largest, std::abs(fromMemory[i].left));
        difference = std::max({difference, std::abs(fromMemory[i].left - streamed[i].left),
                               std::abs(fromMemory[i].right - streamed[i].right)});
    }
    // Two silent renders would agree perfectly, so this makes sure there was sound to compare.
    EXPECT_GT(largest, 0.2f);
    // A frame early or late, or one doubled or lost at the seam, would differ by 0.01 or more.
    EXPECT_LT(difference, 0.001f);
}

void ExpectTimeToPass(Audio& audio, const std::function<void(float)>& pass, bool isCompressed) {
    SCOPED_TRACE(isCompressed ? "compressed" : "in memory");
    TestTones tones(0.9f);
    if (isCompressed)
        tones.files["Tone.wav"] = tones.loop;
    AudioSource source;
    source.SetClip(audio.LoadClip("Tone"));
    source.SetPitch(1.5f);
    source.Play();
    // At pitch 1.5 the 0.9 second clip takes 0.6 seconds: it still plays after 0.58 and has ended
    // after 0.62.
    pass(0.58f);
    EXPECT_TRUE(source.isPlaying());
    pass(0.04f);
    EXPECT_FALSE(source.isPlaying());

    source.SetPitch(1);
    source.SetLooping(true);
    // Turning looping on must not restart a source that has already finished.
    EXPECT_FALSE(source.isPlaying());
    source.Play(0.5f);
    // From 0.5, another 0.6 seconds reaches 1.1, which wraps at 0.9 to 0.2.
    pass(0.6f);
    EXPECT_NEAR(source.position(), 0.2f, 0.01f);
}

TEST(AudioSource, KeepsTheSameTimeWithAndWithoutADevice) {
    for (const bool isCompressed : {false, true}) {
        LoopbackAudio loopback;
        ExpectTimeToPass(
            loopback, [&](float seconds) { loopback.Render(seconds); }, isCompressed);
        // Silent audio has nothing to render, so its time passes by advancing the frame clock.
        FrameClock clock;
        SilentAudio silent;
        ExpectTimeToPass(
            silent, [&](float seconds) { clock.Advance(seconds); }, isCompressed);
    }
}

} // namespace
} // namespace platform
