/*
 * Tests the music in two layers: Choose, which maps a scene to a song and its fades, and the
 * player that carries the choice out on the mixer. The first test needs no manager and works from
 * a table. The others go through Show, which passes a scene on once and then lets time run, and
 * they read the source's clip, volume and position. Timings follow from the default fades of 0.3
 * seconds out and 0.2 in.
 */
#include "game/core/audio/MusicPlayer.h"
#include "tests/game/core/audio/AudioTest.h"

namespace {

using enum MusicScene::Section;

const MusicSong FARM{"Music_Farm", 0.8f};
const MusicScene PARK{.section = Park};
const MusicScene STORE{.section = Park, .isStoreOpen = true};

TEST(MusicChoice, FollowsWhatIsOnScreen) {
    const MusicSong current{"Current"};
    const struct {
        MusicScene scene;
        std::string_view track;
        MusicFades fades{0.3f, 0.2f};
    } cases[] = {
        {PARK, "HappyDay"},
        {{.section = Park, .regionSong = &FARM}, "Music_Farm"},
        {{.section = Park, .regionSong = &FARM, .isPartyOn = true}, "Music_Groova", {0.2f, 0.01f}},
        {{.section = Park, .isStoreOpen = true, .isPartyOn = true}, "Music_Store"},
        {{.section = RescueTrip, .regionSong = &FARM, .isPartyOn = true}, "Music_Farm"},
        {{.section = RescueTrip, .regionSong = &FARM, .isStoreOpen = true}, "Music_Store"},
        {{.section = RoadGame, .isPartyOn = true, .isFunky = true}, "Music_Bus_Menu"},
        {{.section = RoadGame, .isDriving = true}, "Music_Bus_Game", {0.01f, 0.01f}},
        {{.section = RoadGame, .isDriving = true, .isFunky = true}, "Music_Groova", {0.01f, 0.01f}},
        {{.section = Other, .isPartyOn = true}, "Current"},
        {{.section = Other, .isMusicOn = false}, "none"},
        {{.section = Park, .isStoreOpen = true, .isMusicOn = false}, "none"},
    };
    for (int row = 0; const auto& [scene, track, fades] : cases) {
        SCOPED_TRACE(row++);
        const auto choice = MusicPlayer::Choose(scene, &current);
        EXPECT_EQ(choice.song ? choice.song->resourcePath : "none", track);
        EXPECT_EQ(choice.fades, fades);
    }
}

struct Music : AudioTest {
    float Show(const MusicScene& scene, float seconds) {
        MusicPlayer::Update(scene);
        return Pass(seconds);
    }

    // Asked of the manager anew at each call, because a test may replace the manager.
    const SoundSource& source() const { return manager->musicManager->audioSource(); }
    std::string Playing() const { return source().isPlaying() ? source().clip()->path() : "nothing"; }

    void PauseAndResume() {
        manager->HandleApplicationPause();
        EXPECT_EQ(Playing(), "nothing");
        // The mixer runs on for a second during the pause, so a source that was not really stopped
        // would show a later position.
        mixer.Render(1);
        manager->HandleApplicationResume();
    }
};

TEST_F(Music, FadesOneTrackOutAndTheNextIn) {
    EXPECT_GT(Show(PARK, 4), 0.03f) << "it loops";
    EXPECT_FLOAT_EQ(source().volume(), 0.3f);
    Show(STORE, 0.15f);
    EXPECT_EQ(Playing(), "Audio/Music/HappyDay");
    // Halfway through the fade-out of 0.3 seconds, the volume is half of 0.3.
    EXPECT_NEAR(source().volume(), 0.15f, 0.02f);
    Show(STORE, 0.25f);
    EXPECT_EQ(Playing(), "Audio/Music/Music_Store");
    // After 0.4 seconds in all, the fade-out is over and 0.1 of the 0.2 seconds of fade-in have
    // passed, which gives half of 0.4.
    EXPECT_NEAR(source().volume(), 0.2f, 0.04f);
    Pass(0.15f);
    EXPECT_FLOAT_EQ(source().volume(), 0.4f);

    EXPECT_LT(Show({.isMusicOn = false}, 0.4f), SILENCE);
    EXPECT_EQ(Playing(), "nothing");
    Show(STORE, 0.1f);
    // With nothing to fade out, the track starts at once, and from its beginning rather than where
    // it was cut off.
    EXPECT_NEAR(source().position(), 0.1f, 0.01f);
}

TEST_F(Music, ResumesWhereItPaused) {
    Show(PARK, 1.5f);
    PauseAndResume();
    Pass(0.5f);
    // 1.5 seconds before the pause and 0.5 after it; the second in between does not count.
    EXPECT_NEAR(source().position(), 2, 0.01f);
    EXPECT_FLOAT_EQ(source().volume(), 0.3f);

    manager->HandleApplicationPause();
    // A scene shown during a pause is remembered but stays silent. Resuming then starts the new
    // track from 0 without a fade-out of the old one.
    Show(STORE, 1);
    EXPECT_EQ(Playing(), "nothing");
    manager->HandleApplicationResume();
    EXPECT_EQ(Playing(), "Audio/Music/Music_Store");
    EXPECT_EQ(source().position(), 0);
}

TEST_F(Music, APauseDuringAFadeOutFinishesTheChange) {
    Show(PARK, 1);
    Show(STORE, 0.1f);
    PauseAndResume();
    Show(STORE, 0.5f);
    EXPECT_EQ(Playing(), "Audio/Music/Music_Store");
    // The store track began right at the resume. Had the remaining 0.2 seconds of fade-out still
    // been played, the position would be 0.3.
    EXPECT_NEAR(source().position(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(source().volume(), 0.4f);

    Show({.isMusicOn = false}, 0.1f);
    PauseAndResume();
    EXPECT_EQ(Playing(), "nothing");
}

TEST_F(Music, KeepsTheThreeTracksUsedLast) {
    const MusicSong a{"A"}, b{"B"}, c{"C"}, d{"D"};
    // Each showing lasts longer than the fade-out of 0.3 seconds, so the next track gets loaded. D
    // pushes out B, not A, because A was played again after C. Only B is therefore read twice, and
    // eight showings need five reads.
    for (const MusicSong* song : {&a, &b, &c, &a, &d, &a, &c, &b})
        Show({.section = RescueTrip, .regionSong = song}, 0.4f);
    EXPECT_THAT(tones.reads, testing::ElementsAre("Audio/Music/A.ogg", "Audio/Music/B.ogg", "Audio/Music/C.ogg",
                                                  "Audio/Music/D.ogg", "Audio/Music/B.ogg"));
}

TEST_F(Music, AMissingTrackIsTriedAgainWhenTheChoiceChanges) {
    tones.files["Audio/Music/Music_Store.ogg"] = std::nullopt;
    Show(PARK, 0.5f);
    Show(STORE, 0.5f);
    tones.files.clear();
    // The file is back, but the choice is the same as before, so no new attempt is made. Going to
    // the park and back makes one.
    Show(STORE, 0.5f);
    EXPECT_EQ(Playing(), "nothing");
    Show(PARK, 0.5f);
    Show(STORE, 0.5f);
    EXPECT_EQ(Playing(), "Audio/Music/Music_Store");
}

TEST_F(Music, ADamagedTrackIsSilentAndTheOthersPlayOn) {
    // The first copy is cut off halfway, and the second keeps its length but has one byte in the
    // middle replaced.
    for (const std::string& damaged : {tones.loop.substr(0, tones.loop.size() / 2),
                                       std::string(tones.loop).replace(tones.loop.size() / 2, 1, 1, '\x5a')}) {
        tones.files["Audio/Music/Music_Store.ogg"] = damaged;
        log.lines.clear();
        Show(PARK, 0.5f);
        Show(STORE, 0.5f);
        EXPECT_EQ(Playing(), "nothing");
        // Exactly one line is logged, however many frames the damaged track stays chosen.
        EXPECT_THAT(log.lines, testing::ElementsAre("Audio/Music/Music_Store is damaged, and stays silent"));
        Show(PARK, 0.5f);
        EXPECT_EQ(Playing(), "Audio/Music/HappyDay");
        EXPECT_GT(Pass(0.5f), 0.03f);
    }
}

TEST_F(Music, PlaysAgainAfterARestart) {
    Show(PARK, 0.1f);
    // The old manager is destroyed before the new one is built. The scene stays the same, so this
    // fails if the earlier choice outlives the restart and the player sees nothing to change.
    manager.emplace();
    Show(PARK, 0.1f);
    EXPECT_EQ(Playing(), "Audio/Music/HappyDay");
}

} // namespace
