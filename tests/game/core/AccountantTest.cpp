/*
 * Runs the park's economy on a clock that the tests move: building, earning, falling asleep,
 * parties, absences and reminders. A test writes a save with SaveBuilder, loads it, lets time go
 * by with Pass, and then compares records, signals and pending reminders. Signals have to be
 * recorded before the step that sends them. Expected amounts follow from the rates per minute, 5
 * coins for a horse and 3 for a pig or a sheep, and from the 90 minutes that a rested pen stays
 * awake.
 */
#include "game/core/economy/Accountant.h"

#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AccountantTest : public StateTest {
protected:
    void ComeBackAfter(Ticks time) {
        // The mark applies to the next update, so it has to be set before time passes.
        GameState::accountant->MarkNextUpdateAsReturning();
        Pass(time);
    }

    /// Each as its body and the seconds until it is due.
    std::vector<std::string> ScheduleReminders() {
        // What is pending afterwards has to be the new schedule alone, as tests call this
        // repeatedly and compare the whole list.
        GameState::accountant->ScheduleLocalNotifications();
        std::vector<std::string> texts;
        for (const platform::Reminder& reminder : reminders.pending) {
            // Rounding keeps a few stray ticks from changing the expected text.
            const auto wait = std::chrono::round<std::chrono::seconds>(Ticks(reminder.dueTicks - clock.utcTicks()));
            texts.push_back(fmt::format("{} {}", reminder.body, wait.count()));
        }
        return texts;
    }
};

TEST_F(AccountantTest, APenBuildsThenEarnsThenSleeps) {
    SaveBuilder().Pen("horse").Asleep().Building(1h).EditPen([](PenData& pen) { pen.wakeUpBonus = 1; }).Write();
    Load();
    using enum AccountantEvent::Kind;
    PenData* horse = PenOf("horse");
    // One hour goes to the build, then 90 minutes awake at 5 coins a minute make 450, and the pen
    // sleeps through the remaining hour and a half.
    EXPECT_THAT(GameState::accountant->ForceAdvance(Ticks(4h).count()),
                ElementsAre(AccountantEvent{PenBuildComplete, horse}, AccountantEvent{PenCoinsEarned, horse, 450},
                            AccountantEvent{PenFellAsleep, horse}));
    EXPECT_EQ(horse->penMode(), PenMode::Sleeping);
    EXPECT_EQ(horse->wakeUpBonus, 0);
}

TEST_F(AccountantTest, EveryExpiryCutsEveryPensStep) {
    // A horse earns 83,333,333.3 billionths a second: twelve seconds make a coin only if they are not cut.
    SaveBuilder().Pen("horse").Write();
    Load();
    Pass(12s);
    EXPECT_EQ(GameState::playerData->coins, 1);

    Stop();
    SaveBuilder().Pen("horse").Pen("pig").AwakeFor(1s).Write();
    Load();
    // The pig's expiry cuts the twelve seconds into 1 and 11. The horse's part is rounded down in
    // both, 83,333,333 + 916,666,666 = 999,999,999, one billionth short of a coin.
    Pass(12s);
    EXPECT_EQ(GameState::playerData->coins, 0);
    EXPECT_EQ(PenOf("horse")->bilcoins, 999'999'999);
    EXPECT_EQ(PenOf("pig")->bilcoins, 0) << "A pen that falls asleep loses its part of a coin";
}

TEST_F(AccountantTest, APartyWakesEveryPenAndDoublesItsRate) {
    SaveBuilder().Pen("horse").Asleep().Pen("pig").Building(4min).Write();
    Load();
    // Record returns a list that goes on filling as the signal fires, which is why it is held by
    // reference.
    const auto& starts = Record(GameState::bulletin->SignalGroovaStarted);
    const auto& ends = Record(GameState::bulletin->SignalGroovaEnded);
    const auto& modes = Record(PenOf("horse")->SignalModeChange);
    GameState::accountant->StartGroova(Ticks(4min).count());
    // A second start extends the running party to ten minutes and sends no second signal.
    GameState::accountant->StartGroova(Ticks(6min).count());
    EXPECT_THAT(starts, SizeIs(1));
    // The horse earns its doubled 10 a minute for all ten minutes. The pig builds for the first
    // four, then earns 6 a minute for six.
    EXPECT_EQ(GameState::accountant->GetCoinsRemainingInGroova(), 10 * 10 + 6 * 6);

    Pass(3min);
    EXPECT_EQ(GameState::accountant->GetTotalCoinsPerMinute(), 10);
    EXPECT_EQ(PenOf("pig")->penMode(), PenMode::Building);
    Pass(3min);
    Pass(4min);
    EXPECT_THAT(ends, SizeIs(1));
    EXPECT_EQ(GameState::statsData->GetCoinStat("penEarn_pen-pig"), 36);
    // The party woke the horse without using up its time, so the full 90 minutes are left at the
    // end.
    EXPECT_EQ(PenOf("horse")->awakeTimer.ticksLeft, Ticks(90min).count());
    EXPECT_THAT(modes, ElementsAre(std::tuple(PenOf("horse"), VivarMode::Groova, PenMode::Groovaing),
                                   std::tuple(PenOf("horse"), VivarMode::Normal, PenMode::Normal)));
}

// A pen stays awake all through a party or its construction, and its own timer starts only after them: however long
// they last, it never holds more than the pen's time awake.
TEST_F(AccountantTest, APartyOrABuildLongerThanAPensTimeAwakeOnlyDelaysIt) {
    for (const bool isParty : {true, false}) {
        SCOPED_TRACE(isParty ? "a party" : "a build");
        Stop();
        SaveBuilder save;
        save.Pen("horse").AwakeFor(1min);
        if (isParty)
            save.Party(4h);
        else
            save.Building(4h);
        save.Write();
        Load();
        Pass(1h);
        Pass(30min);
        EXPECT_EQ(Ticks(PenOf("horse")->awakeTimer.ticksLeft), 90min);
        // After an hour and a half, 2.5 hours of the party or build remain, followed by 90 minutes
        // awake: 4 hours are 14,400 seconds, and the reminder comes 3 seconds later.
        EXPECT_THAT(ScheduleReminders(), ElementsAre("All of your animals are asleep! 14403"));
    }
}

TEST_F(AccountantTest, OnlyTimePlayedCountsTowardsIncidents) {
    SaveBuilder().Edit([] { GameState::playerData->incidentTimer.ticksLeft = Ticks(1min).count(); }).Away(1h).Write();
    Start();
    Pass(10s);
    ComeBackAfter(1h);
    // Neither hour away counts here: one minute less the 10 seconds played leaves 50. The
    // real-world total takes in both absences.
    EXPECT_EQ(Ticks(GameState::playerData->incidentTimer.ticksLeft), 50s);
    EXPECT_EQ(Ticks(GameState::playerData->totalInGameTicks), 10s);
    EXPECT_EQ(Ticks(GameState::playerData->totalRealWorldTicks), 2h + 10s);
}

TEST_F(AccountantTest, EverySecondSettingBackOfTheClockCostsAnimals) {
    SaveBuilder().Pen("sheep", 14).Write();
    Start();
    const auto& accidents = Record(GameState::bulletin->SignalTimeTravelAccident);
    const auto sheepAfter = [this](Ticks jump) {
        Pass(jump);
        return PenOf("sheep")->count;
    };
    // A setback of exactly five minutes is tolerated and not counted. One tick more counts as the
    // first, which is free.
    EXPECT_EQ(sheepAfter(-5min), 14);
    EXPECT_EQ(sheepAfter(-5min - Ticks(1)), 14);
    EXPECT_EQ(sheepAfter(-5min), 14);
    // This is the second that counts and takes ten sheep. The third is free again, and the fourth
    // leaves one sheep of the last four.
    EXPECT_EQ(sheepAfter(-1h), 4);
    EXPECT_EQ(sheepAfter(-1h), 4);
    EXPECT_EQ(sheepAfter(-1h), 1);
    // The fifth and sixth setbacks meet freshly reset vivarData, and the sixth still signals, the
    // third accident in all.
    GameState::vivarData->InitDefault();
    Pass(-1h);
    Pass(-1h);
    EXPECT_THAT(accidents, SizeIs(3));
}

TEST_F(AccountantTest, ReportsAnAbsenceOfEnoughTimeAndCoins) {
    const struct {
        Ticks away;
        int coins;
        // Both limits are met in the first case. One tick less away, or one coin less earned, and
        // nothing is reported.
        bool isReported;
    } cases[] = {{31s, 51, true}, {31s - Ticks(1), 51, false}, {31s, 50, false}};
    for (const auto& [away, coins, isReported] : cases) {
        // The pen starts with one coin less than the case expects, held in billionths. The 1.55
        // earned bring it past the expected number but not to the next.
        Stop();
        // A sheep earns 1.55 coins in that time.
        SaveBuilder().Pen("sheep").EditPen([=](PenData& pen) { pen.bilcoins = (coins - 1) * 1'000'000'000LL; }).Write();
        Load();
        const auto& reports = Record(GameState::bulletin->SignalEarnedWhileAway);
        ComeBackAfter(away);
        EXPECT_EQ(GameState::playerData->coins, coins);
        // The flag serves as the length of the vector: one report when true, none when false.
        EXPECT_EQ(reports, std::vector(isReported, std::tuple(coins)));
    }
}

TEST_F(AccountantTest, TheFirstPassReportsEverySleeperOnce) {
    SaveBuilder().Tutorial("FiveAnimal").Pens(9).Asleep().Pen("pig").AwakeFor(1s).Pen("lion").Away(1min).Write();
    Load();
    const auto& found = Record(GameState::bulletin->SignalPenFoundAsleep);
    const auto& fell = Record(GameState::bulletin->SignalPenFellAsleep);
    const auto& offers = Record(GameState::bulletin->SignalManyAsleep);
    GameState::accountant->Update(true);
    EXPECT_THAT(found, SizeIs(9));
    // The pig's one second ran out during the minute away, yet the first pass does not announce it
    // as falling asleep.
    EXPECT_THAT(fell, IsEmpty());
    EXPECT_THAT(offers, IsEmpty());

    Pass(24h);
    EXPECT_THAT(fell, ElementsAre(std::tuple(PenOf("lion"))));
    EXPECT_THAT(offers, IsEmpty()) << "Only a return offers the party";
    // Toddler mode holds back the offer on the first return. The next one, with the mode off,
    // makes it.
    GameState::settingsData->toddlerModeOn = true;
    ComeBackAfter(1s);
    EXPECT_FALSE(GameState::accountant->shouldShowGroovaNotification);
    GameState::settingsData->toddlerModeOn = false;
    ComeBackAfter(1s);
    EXPECT_THAT(offers, SizeIs(1));
    EXPECT_TRUE(GameState::accountant->shouldShowGroovaNotification);
}

TEST_F(AccountantTest, BalancesStopAtTheirLimitsAndTheRequestIsBooked) {
    SaveBuilder().Coins(200).Write();
    Start();
    // The balance stops at 0, while the statistics book the full 500 asked for, not the 200 that
    // were there.
    GameState::accountant->ModifyCoins(-500, "Shop");
    EXPECT_EQ(GameState::playerData->coins, 0);
    EXPECT_EQ(GameState::statsData->GetCoinStat("Shop"), -500);
    EXPECT_EQ(GameState::statsData->totalCoinsSpent, 500);

    // The second round would overflow an int if the sums were not capped.
    for (int i = 0; i < 2; i++) {
        GameState::accountant->ModifySpaceCoins(INT_MAX, "Quest");
        GameState::playerData->IncreaseXP(INT_MAX);
    }
    EXPECT_EQ(GameState::playerData->spaceCoins, INT_MAX);
    EXPECT_EQ(GameState::playerData->xp, INT_MAX);
    EXPECT_EQ(GameState::statsData->GetSpaceCoinsStat("Quest"), INT_MAX);
    EXPECT_EQ(GameState::statsData->totalSpaceCoinsEarned, INT_MAX);

    // A change of zero sends no event, so the one found below belongs to the next call.
    GameState::accountant->ModifyGlim(0, "Nothing");
    // The magnitude of INT_MIN is one more than an int holds: the total is capped at INT_MAX, but
    // the event carries the exact 2147483648.
    GameState::accountant->ModifyGlim(INT_MIN, "Hat");
    EXPECT_EQ(GameState::statsData->totalGlimSpent, INT_MAX);
    const auto sent = events.Take();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Text("name") + sent[0].Text("type") + sent[0].Text("source") + sent[0].Text("amount"),
              "GlimspendHat2147483648");
}

TEST_F(AccountantTest, SurvivesTheExtremesOfEveryClockAndTimer) {
    constexpr std::int64_t EXTREMES[] = {INT64_MIN, 0, INT64_MAX};
    SaveBuilder().Pens(2, 25).Write();
    Start();
    PlayerData& player = *GameState::playerData;
    PenData& pen = *PenOf("sheep");
    const std::array numbers{&player.ticks,
                             &player.groovaTimer.ticksLeft,
                             &player.totalInGameTicks,
                             &pen.awakeTimer.ticksLeft,
                             &pen.buildTimer.ticksLeft,
                             &pen.bilcoins};
    for (int combination = 0; combination < 3 * 3 * 3 * 3 * 3 * 3; combination++) {
        // The combination is read as six base-3 digits, lowest first. Number 5 has the digits 2,
        // 1, 0, 0, 0, 0, which sets ticks to INT64_MAX, the party timer to 0 and the rest to
        // INT64_MIN.
        for (int digits = combination; std::int64_t * number : numbers)
            *number = EXTREMES[std::exchange(digits, digits / 3) % 3];
        player.coins = 1;
        // These two calls have to cope with the raw extremes, before Update brings player.ticks
        // back to the clock.
        GameState::accountant->GetCoinsRemainingInGroova();
        GameState::accountant->ScheduleLocalNotifications();
        GameState::accountant->Update(false);
        ASSERT_GE(player.coins, 1) << combination;
        ASSERT_EQ(player.ticks, clock.utcTicks());
        for (const platform::Reminder& reminder : reminders.pending)
            ASSERT_GT(reminder.dueTicks, player.ticks);
    }
}

TEST_F(AccountantTest, RemindsOfTheFirstAndTheLastPenToSleep) {
    SaveBuilder().Pen("sheep").Asleep().Pen("horse").AwakeFor(1min).Pen("pig").AwakeFor(5min).Building(1min).Write();
    Load();
    // The horse sleeps after 60 seconds, the pig after a minute of building and five awake, 360.
    // Each reminder comes 3 seconds later.
    EXPECT_THAT(ScheduleReminders(),
                ElementsAre("Your Horses have fallen asleep! 63", "All of your animals are asleep! 363"));
    Pass(2min);
    // Once a single pen is awake, the reminder for all animals replaces its own. With that setting
    // off, the pen's own reminder returns with the same time.
    EXPECT_THAT(ScheduleReminders(), ElementsAre("All of your animals are asleep! 243"));
    GameState::settingsData->shouldShowAllAnimalsSleepNotification = false;
    EXPECT_THAT(ScheduleReminders(), ElementsAre("Your Pigs have fallen asleep! 243"));
    Pass(1h);
    EXPECT_THAT(ScheduleReminders(), IsEmpty());
}

} // namespace
