/*
 * Starts the game from a written save and checks that its music and effects obey the saved
 * switches and outlast a pause and a restart.
 */
#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/SettingsData.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using SoundInPlay = PlayTest;

TEST_F(SoundInPlay, TheSavedSwitchesHoldFromTheStart) {
    SaveBuilder().TutorialsDone().Edit([] { Core::settingsData->sfxOn = Core::settingsData->musicOn = false; }).Write();
    Start();
    Wait(1);
    EXPECT_THAT(Reported("music", "path"), testing::IsEmpty());
    EXPECT_TRUE(FXPlayer::manager->isMuted());
}

TEST_F(SoundInPlay, TheParksMusicStartsAndComesBackAfterAPauseAndARestart) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    for (const char* commands : {"wait 1", "pause\nresume\nwait 1", "restart\nwait 1"}) {
        // One element means that each step reports the song exactly once, so a doubled start fails
        // too.
        Play(commands);
        EXPECT_THAT(Reported("music", "path"), testing::ElementsAre("Audio/Music/HappyDay")) << commands;
    }
}

} // namespace
