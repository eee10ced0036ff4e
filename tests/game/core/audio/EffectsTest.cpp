/*
 * Plays sound effects through the static cues of FXPlayer and directly through the manager's
 * PlaySound and PlayLoop, on the real mixer. Results are read in two ways: Started tells which
 * clips began and with what settings, and Pass tells how loud the output is. Since Started hands
 * over only what is new, each check covers the cues since the check before it. Several durations
 * rest on the test tone's length of three seconds.
 */
#include "framework/qv/QVRandom.h"
#include "game/catalogue/AircraftData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/CoinType.h"
#include "tests/game/core/audio/AudioTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The reference is bound once, to the manager that the base class has already built, so a test
// that resets the manager must not use fx afterwards.
struct Effects : AudioTest {
    FXManager& fx = *manager->fxManager;
    const AircraftData warper{"warper", "Time Machine", AircraftType::Warper};
};

TEST_F(Effects, CuesWorkOutTheirClipVolumeAndPitch) {
    FXPlayer::SlideVivar(0);
    FXPlayer::SlideVivar(45);
    FXPlayer::Tip_Collect(CoinType::Coin5);
    FXPlayer::Tip_Collect(CoinType::Coin100);
    FXPlayer::Tip_Collect(CoinType::Glim1);
    FXPlayer::BusPassCar(100);
    // Without an aircraft the cue starts nothing, so seven calls leave six events.
    FXPlayer::FlyAircraftUp(nullptr);
    EXPECT_THAT(Started(), ElementsAre("Audio/FX/InVivar/Slide 0.1 0 0.9", "Audio/FX/InVivar/Slide 0.6 0 1.1",
                                       "Audio/FX/Joy/CollectCoin 0.3 0 1.1", "Audio/FX/Joy/CollectGoodCoin 0.35 0 1",
                                       "Audio/FX/Joy/CollectGlim 0.4 0 1", "Audio/FX/Bus/BusPass 0.09 0 1.1"));

    FXPlayer::RescueGameOver(0.5f);
    // The cue is delayed: nothing may start in the first 0.85 seconds, and the clip must have
    // started by 0.95.
    Pass(0.85f);
    EXPECT_THAT(Started(), IsEmpty());
    Pass(0.1f);
    EXPECT_THAT(Started(), ElementsAre("Audio/FX/Rescue/GameOver 0.6 0 1.5"));
}

TEST_F(Effects, AnAnimalIsHeardFromWhereItStands) {
    auto* pen = Make<FContainer>();
    auto* sprite = pen->AddNew<FContainer>();
    // The pen is not on the stage yet, so its sprite makes no sound.
    FXPlayer::MooBubble_Sleep(sprite);
    EXPECT_THAT(Started(), IsEmpty());

    Vexlo::stage->AddChild(pen);
    // The sprite's place comes from its pen. At 180 the pan has reached its limit of 1, and
    // farther out only the volume drops. At 270 it is 0, yet the clip still starts. The trailing
    // space ends the pan value, and the pitch after it is left open.
    for (const auto& [x, heard] : {std::pair{-45.0f, "0.35 -0.5 "}, {180.0f, "0.0875 1 "}, {270.0f, "0 1 "}}) {
        pen->SetX(x);
        FXPlayer::MooBubble_Sleep(sprite);
        EXPECT_THAT(Started(), ElementsAre(StartsWith(std::string("Audio/FX/Animals/sleep ") + heard)));
    }
}

TEST_F(Effects, PitchedSoundsTakeSourcesFromAPool) {
    // A sound with default settings gets no source of its own, so there is none to return.
    EXPECT_EQ(fx.PlaySound("Plain"), nullptr);
    const SoundSource* first = fx.PlaySound("A", {.pitch = 1.5f});
    const SoundSource* second = fx.PlaySound("A", {.pitch = 1.5f});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // At pitch 1.5 the three-second tone lasts two seconds, so both sources are free again and the
    // first is handed out anew.
    Pass(2.1f);
    EXPECT_EQ(fx.PlaySound("B", {.pan = 1}), first);
}

TEST_F(Effects, AVehiclesFadeNeverSilencesALaterSound) {
    FXPlayer::FlyAircraftDown(&warper);
    const float early = Pass(0.1f);
    EXPECT_LT(Pass(1.5f), early / 4);
    const SoundSource* during = fx.PlaySound("A", {.volume = 0.5f, .pitch = 1.2f});
    Pass(0.5f);
    // The fade belongs to the aircraft's sound and must leave the volume of this one alone.
    EXPECT_EQ(during->volume(), 0.5f);

    FXPlayer::FlyAircraftDown(&warper);
    // Render moves the mixer but not the game, so the fade is still pending when the next sound
    // asks for a source. The two seconds that follow would let a leftover fade pull that sound's
    // volume down.
    mixer.Render(3); // The game stalls, and the clip ends under its fade.
    const SoundSource* afterStall = fx.PlaySound("A", {.volume = 0.5f, .pitch = 1.2f});
    Pass(2);
    EXPECT_EQ(afterStall->volume(), 0.5f);
}

TEST_F(Effects, MuteCoversEveryKindOfSource) {
    Ref<SoundSource> crowd;
    // One plain one-shot, one sound that fades and one loop. The loop plays for as long as crowd
    // holds it.
    const auto startOneOfEach = [&] {
        FXPlayer::PopupOpen();
        FXPlayer::FlyAircraftDown(&warper);
        crowd = FXPlayer::StartCrowdLoop();
    };
    startOneOfEach();
    fx.SetMuted(true);
    EXPECT_LT(Pass(0.1f), SILENCE);
    // The first round was already playing when the mute came; this one starts under it.
    startOneOfEach();
    EXPECT_LT(Pass(0.1f), SILENCE);

    fx.SetMuted(false);
    // Four seconds outlast the one-shots, so what is heard is the loop that was started while
    // muted.
    EXPECT_GT(Pass(4), 0.05f) << "the crowd loops";
    crowd = nullptr;
    EXPECT_LT(Pass(0.1f), SILENCE);
}

// Replays and the driver depend on it: a cue's random pitch or clip is drawn even when nothing is heard.
TEST_F(Effects, CuesDrawTheSameRandomNumbersWhetherHeardOrNot) {
    // The number drawn after the cues shows how far they moved the generator on from the same
    // seed.
    const auto nextNumberAfterCues = [] {
        QVRandom::Seed(5);
        FXPlayer::MooBubble_Visitor();
        FXPlayer::BusFlap();
        FXPlayer::PlayAnimalSleepSound(1, 0);
        return QVRandom::Int();
    };
    for (const char* clip :
         {"InVivar/VisitorTalk1", "InVivar/VisitorTalk2", "InVivar/VisitorTalk3", "Bus/BusFlap", "Animals/sleep"}) {
        // Both types must go, because a clip without a WAV file is looked up as an Ogg file.
        for (const char* type : {"wav", "ogg"})
            tones.files[fmt::format("Audio/FX/{}.{}", clip, type)] = std::nullopt;
    }
    const int withoutClips = nextNumberAfterCues();
    EXPECT_THAT(Started(), IsEmpty());

    tones.files.clear();
    const int heard = nextNumberAfterCues();
    EXPECT_EQ(Started().size(), 3u);
    EXPECT_EQ(withoutClips, heard);
    // The first number after the seed must differ from the one after the cues, or the equal
    // results would also hold for cues that draw nothing.
    QVRandom::Seed(5);
    EXPECT_NE(QVRandom::Int(), heard) << "the cues draw";

    fx.SetMuted(true);
    EXPECT_EQ(nextNumberAfterCues(), heard) << "muted";
    manager.reset();
    EXPECT_EQ(nextNumberAfterCues(), heard) << "without a manager";
}

// The asset build writes a long effect as an Ogg file instead of a WAV one.
TEST_F(Effects, ALongEffectIsFoundCompressedAndStreamsAsAPlainOneShotALoudOneAndALoop) {
    for (const char* clip : {"Long", "Loop"})
        tones.files[fmt::format("Audio/FX/{}.wav", clip)] = std::nullopt;
    ASSERT_TRUE(dynamic_cast<const platform::CompressedClip*>(fx.LoadAudioClip("Long").get()));

    fx.PlaySound("Long");
    EXPECT_GT(Pass(platform::FrameClock::STEP), SILENCE) << "it starts in the frame it is played";
    const float one = Pass(0.2f);
    ASSERT_NE(fx.PlaySound("Long", {.pan = 1, .pitch = 1.3f}), nullptr);
    EXPECT_GT(Pass(0.2f), one) << "a second one overlaps the first";
    EXPECT_THAT(Started(), ElementsAre("Audio/FX/Long 1 0 1", "Audio/FX/Long 1 1 1.3"));

    Ref<SoundSource> loop = fx.PlayLoop("Loop", 1);
    // Both one-shots are over by now, so only the loop can still be heard.
    Pass(4);
    EXPECT_GT(Pass(0.1f), SILENCE) << "the loop goes round";
    fx.SetMuted(true);
    EXPECT_LT(Pass(0.1f), SILENCE);
}

TEST_F(Effects, AMissingClipIsTriedAgainAndAFoundOneIsKept) {
    tones.files["Audio/FX/InVivar/Aircraft_Warp.wav"] = "damaged";
    FXPlayer::FlyAircraftDown(&warper);
    EXPECT_THAT(Started(), IsEmpty());
    tones.files.clear();
    FXPlayer::FlyAircraftDown(&warper);
    FXPlayer::FlyAircraftDown(&warper);
    EXPECT_EQ(Started().size(), 2u);
    // One read met the damaged file and one the good file; the third call reused the clip.
    EXPECT_EQ(tones.reads.size(), 2u);
}

} // namespace
