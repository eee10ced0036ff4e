/*
 * Starts the game on a prepared save, lets time pass while it is closed, paused or running, and
 * checks what the animals earned and which reminders were set. Earnings are read back from the
 * saved records and not from the live game, so a quit, a pause or an autosave has to come before
 * they are looked at.
 */
#include "game/core/KJNotifier.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"
#include "tests/support/SavedRecord.h"

namespace {

using IdleEconomyTest = PlayTest;

TEST_F(IdleEconomyTest, AHorseEarnsWhileTheGameIsClosed) {
    // The first case earns 5 coins a minute for its 60 minutes awake, which makes 300, although
    // the game stays closed for 120: sleeping animals add nothing.
    const struct {
        Ticks awake, building, party, away;
        std::string coins;
    } cases[] = {{1h, 0s, 0s, 2h, "300"}, {0s, 3min, 0s, 2h, "450"}, {0s, 0s, 10min, 3h, "550"}};
    for (const auto& [awake, building, party, away, coins] : cases) {
        SaveBuilder().Pen("horse").AwakeFor(awake).Building(building).Party(party).Away(away).Write();
        Start();
        Quit();
        const Json pen = SavedRecord("global.data", "VivarData")["penDatas"][0];
        EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], coins);
        EXPECT_EQ(SavedRecord("global.data", "StatsData")["coinAccounts"], "penEarn_pen-horse:" + coins);
        EXPECT_EQ(pen["awakeTicksLeft"], "0");
        EXPECT_EQ(pen["bilcoins"], "0");
    }
}

TEST_F(IdleEconomyTest, APauseSavesAndRemindsAndACrashLosesOnlyWhatCameAfterTheAutosave) {
    SaveBuilder().TutorialsDone().Pen("horse").AwakeFor(1h).Write();
    Start();
    // What the start reported is dropped here, so that the loop below sees the pause's events
    // alone.
    Events();
    Pause();
    std::vector<std::string> reminders;
    for (const platform::Event& event : Events()) {
        if (event.kind == "reminder")
            reminders.push_back(event.Text("title") + " " + event.Text("body") + " " + event.Text("dueTicks"));
    }
    // The start itself took one tick.
    const std::int64_t due = clock.utcTicks() + Ticks(1h + 3s).count() - 1;
    EXPECT_THAT(reminders, testing::ElementsAre(fmt::format("WAKE UP! All of your animals are asleep! {}", due)));

    // At 5 coins a minute, the 300 s away give 25 coins. The saved 27 takes at least 324 s, so it
    // can only come from a save made some 24 s or more into the wait before the kill.
    Clock(300);
    Resume();
    Wait(31);
    Kill();
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["coins"], "27");
    EXPECT_EQ(SavedRecord("global.data", "PlayerData")["xp"], "1");
}

TEST_F(IdleEconomyTest, TheStartSetsUpTheChannelsAndAPauseRemindsInTheMainOneWithABadge) {
    SaveBuilder().TutorialsDone().Pen("horse").AwakeFor(1h).Pen("pig").AwakeFor(2h).Write();
    Start();
    std::vector<std::string> channels;
    for (const platform::ReminderChannel& channel :
         dynamic_cast<platform::LoggedReminders&>(platform::Reminders::Get()).channels)
        channels.push_back(channel.id);
    EXPECT_THAT(channels, testing::ElementsAre(KJNotifier::MainChannel.id, KJNotifier::BadgeChannel.id));

    Events();
    Pause();
    // The pens fall asleep an hour apart and so bring a reminder each.
    std::vector<std::string> reminders;
    for (const platform::Event& event : Events()) {
        if (event.kind == "reminder")
            reminders.push_back(event.Text("channel") + " " + event.Text("badge"));
    }
    EXPECT_THAT(reminders, testing::ElementsAre("MainChannel 1", "MainChannel 1"));
}

} // namespace
