/*
 * Moves the park's economy along with the wall clock. `Update` measures the time since the last
 * call, `ForceAdvance` simulates it and sets the pens' modes, and `Apply` turns the resulting
 * events into coins and signals. The records in `GameState` hold the balances and timers, so they
 * must be in place before any call. Balances change through the `Modify` methods, which also keep
 * the statistics. Time spent away takes the same path, but is counted differently and may end in a
 * welcome.
 */
#include "game/core/economy/Accountant.h"

#include "framework/qv/QVRandom.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/KJNotifier.h"
#include "game/core/Saturating.h"
#include "game/core/economy/Simulation.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "platform/desktop/Analytics.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

constexpr std::int64_t TICKS_PER_SECOND = platform::WallClock::TICKS_PER_SECOND;

constexpr std::int64_t TOLERATED_SETBACK = 5 * 60 * TICKS_PER_SECOND;
constexpr std::string_view TIME_TRAVEL_STAT = "TimeTravelA";
constexpr int ANIMALS_LOST_IN_TIME = 10;

constexpr int LEAST_COINS_TO_REPORT = 51;
constexpr std::int64_t LEAST_ABSENCE_TO_REPORT = 31 * TICKS_PER_SECOND;
constexpr int LEAST_ASLEEP_TO_OFFER_PARTY = 10;
constexpr std::int64_t REMINDER_DELAY = 3 * TICKS_PER_SECOND;

// A balance stays between 0 and the largest int: 30 with a delta of -50 becomes 0.
void ChangeBalance(int& balance, int delta) {
    balance = std::max(0, SaturatingAdd(balance, delta));
}

// The order decides: a pen being built is `Building` whatever its awake timer says, and a sleeping
// one stays `Sleeping` during a party.
PenMode CurrentMode(const PenData& pen, bool isGroova) {
    if (pen.IsBuilding())
        return PenMode::Building;
    if (!pen.awakeTimer.IsRunning())
        return PenMode::Sleeping;
    return isGroova ? PenMode::Groovaing : PenMode::Normal;
}

void RemindToWake(const PenData& pen, const std::string& body) {
    // The delay puts the reminder 3 s after the pen is due to fall asleep, not at the same moment.
    const std::int64_t soon = platform::WallClock::Get().utcTicks() + REMINDER_DELAY;
    const std::int64_t due = SaturatingAdd(soon, TicksUntilAsleep(pen, GameState::playerData->groovaTimer));
    KJNotifier::ScheduleNotification("WAKE UP!", body, due, 1);
}

} // namespace

void Accountant::Update(bool isFirstRun) {
    const std::int64_t ticks =
        SaturateToLong(static_cast<double>(AdvanceTicksAndGetDelta()) * Config::ACCOUNTANT_TIME_MULTIPLIER);
    const int coinsEarned = Apply(ForceAdvance(ticks), isFirstRun);
    // The flag is cleared only after `ForceAdvance`, which reads it to tell time away from time
    // played.
    if (std::exchange(_isPlayerReturningToTheGame, false))
        WelcomeBack(coinsEarned, ticks);

    if (!isFirstRun)
        return;
    // On the first run `Apply` keeps quiet about pens that fell asleep. Here every sleeping pen is
    // signalled once instead, whether it dozed off just now or long ago. The modes are those that
    // `ForceAdvance` has just set.
    for (PenData* pen : GameState::vivarData->penDatas) {
        if (pen->penMode() == PenMode::Sleeping)
            GameState::bulletin->SignalPenFoundAsleep.Raise(pen);
    }
}

std::int64_t Accountant::AdvanceTicksAndGetDelta() {
    const std::int64_t now = platform::WallClock::Get().utcTicks();
    // The new time is stored at once, so a clock set back is noticed once and later calls count
    // from there. Set back an hour, it is past the five minutes tolerated, and the result is 1
    // tick.
    const std::int64_t delta = SaturatingSubtract(now, std::exchange(GameState::playerData->ticks, now));
    if (delta < -TOLERATED_SETBACK)
        HandleTimeTravel();
    return std::max<std::int64_t>(1, delta);
}

void Accountant::HandleTimeTravel() {
    GameState::statsData->ModifyStat(TIME_TRAVEL_STAT, 1);
    // Every second setback has a price: the first raises the count to 1 and returns, the next
    // raises it to 2, takes it back to 0 and goes on.
    if (GameState::statsData->GetStat(TIME_TRAVEL_STAT) <= 1)
        return;
    GameState::statsData->ModifyStat(TIME_TRAVEL_STAT, -2);
    // If no pen is drawn, no animals are lost, but the signal is still raised.
    if (PenData* pen = QVRandom::GetRandomItem(GameState::vivarData->penDatas))
        GameState::vivarData->RemoveAnimalFromPen(pen, ANIMALS_LOST_IN_TIME);
    GameState::bulletin->SignalTimeTravelAccident.Raise();
}

std::vector<AccountantEvent> Accountant::ForceAdvance(std::int64_t deltaTicks) {
    PlayerData& player = *GameState::playerData;
    // Time away counts as real-world time only. It neither adds to the time in the game nor runs
    // down the incident timer.
    if (!_isPlayerReturningToTheGame) {
        player.totalInGameTicks = SaturatingAdd(player.totalInGameTicks, deltaTicks);
        if (player.incidentTimer.IsRunning())
            player.incidentTimer.ticksLeft = SaturatingSubtract(player.incidentTimer.ticksLeft, deltaTicks);
    }
    player.totalRealWorldTicks = SaturatingAdd(player.totalRealWorldTicks, deltaTicks);

    auto events = SimulatePark(player.groovaTimer, GameState::vivarData->penDatas, deltaTicks);
    // Read after the simulation, so that the modes match the timers as it leaves them.
    const bool isGroova = IsGroova();
    for (PenData* pen : GameState::vivarData->penDatas)
        pen->SetMode(isGroova ? VivarMode::Groova : VivarMode::Normal, CurrentMode(*pen, isGroova));
    return events;
}

int Accountant::Apply(const std::vector<AccountantEvent>& events, bool isFirstRun) {
    using enum AccountantEvent::Kind;
    int coinsEarned = 0;
    for (const auto& [kind, pen, numCoins] : events) {
        switch (kind) {
        case PenCoinsEarned:
            ModifyCoins(numCoins, "penEarn_" + pen->slug);
            coinsEarned = SaturatingAdd(coinsEarned, numCoins);
            break;
        case PenFellAsleep:
            // `Update` signals sleeping pens itself on the first run, so raising this too would
            // report them twice.
            if (!isFirstRun)
                GameState::bulletin->SignalPenFellAsleep.Raise(pen);
            break;
        case PenBuildComplete: GameState::bulletin->SignalBuildCompleted.Raise(pen); break;
        case GroovaEnded: GameState::bulletin->SignalGroovaEnded.Raise(); break;
        }
    }
    return coinsEarned;
}

void Accountant::WelcomeBack(int coinsEarned, std::int64_t ticksAway) {
    // Both limits must be met: 50 coins, or an absence of 30 s, goes unmentioned. The absence is
    // in ticks already scaled by the time multiplier.
    if (Config::SHOULD_SHOW_WHILE_AWAY_POPUP && coinsEarned >= LEAST_COINS_TO_REPORT &&
        ticksAway >= LEAST_ABSENCE_TO_REPORT)
        GameState::bulletin->SignalEarnedWhileAway.Raise(coinsEarned);

    if (GetSleepingAnimalCount() >= LEAST_ASLEEP_TO_OFFER_PARTY &&
        GameState::playerData->tutorialAccounts.Get("FiveAnimal") == 1 && !GameState::settingsData->toddlerModeOn) {
        // Set before the signal, so that its listeners find it set.
        shouldShowGroovaNotification = true;
        GameState::bulletin->SignalManyAsleep.Raise();
    }
}

void Accountant::ModifyCoins(int coinDelta, std::string_view source) {
    // Only the balance stops at zero. The statistics are handed the whole delta: spending 50 out
    // of 30 is passed on as -50.
    ChangeBalance(GameState::playerData->coins, coinDelta);
    GameState::statsData->ModifyCoins(coinDelta, source);
}

void Accountant::ModifyGlim(int glimDelta, std::string_view source) {
    ChangeBalance(GameState::playerData->glim, glimDelta);
    GameState::statsData->ModifyGlim(glimDelta, source);
    if (Config::ANALYTICS_ENABLED && glimDelta != 0) {
        // The amount is sent without a sign, and the type tells its direction. Widening to 64 bits
        // comes before `abs`, because the lowest int has no positive counterpart.
        platform::Analytics::Send("Glim", {{"type", glimDelta < 0 ? "spend" : "get"},
                                           {"source", std::string(source)},
                                           {"amount", std::abs(std::int64_t{glimDelta})}});
    }
}

void Accountant::ModifySpaceCoins(int delta, std::string_view source) {
    ChangeBalance(GameState::playerData->spaceCoins, delta);
    GameState::statsData->ModifySpaceCoins(delta, source);
}

bool Accountant::IsGroova() const {
    return GameState::playerData->groovaTimer.IsRunning();
}

void Accountant::StartGroova(std::int64_t timeInTicks) {
    TickTimer& party = GameState::playerData->groovaTimer;
    // A running party is made longer without a second signal: 10 minutes left and 5 more make 15.
    if (party.IsRunning()) {
        party.ticksLeft = SaturatingAdd(party.ticksLeft, timeInTicks);
    } else {
        party.ticksLeft = timeInTicks;
        GameState::bulletin->SignalGroovaStarted.Raise();
    }
}

// Counts pens, not the animals in them. It goes by the mode last set in `ForceAdvance`, not by the
// timers.
int Accountant::GetSleepingAnimalCount() const {
    return static_cast<int>(std::ranges::count(GameState::vivarData->penDatas, PenMode::Sleeping, &PenData::penMode));
}

double Accountant::GetTotalCoinsPerMinute() const {
    double total = 0;
    for (const PenData* pen : GameState::vivarData->penDatas) {
        // Goes by the timers, so a pen that is asleep or still being built adds nothing.
        if (pen->awakeTimer.IsRunning() && !pen->IsBuilding())
            total += pen->levelCoinsPerMinute;
    }
    return IsGroova() ? total * Config::GROOVA_COIN_MULTIPLIER : total;
}

int Accountant::GetCoinsRemainingInGroova() const {
    std::int64_t coins = 0;
    for (const PenData* pen : GameState::vivarData->penDatas) {
        // A pen earns only in the part of the party that is left once it is built: with 600 ticks
        // of party and 200 of building, that is 400. If building takes as long as the party or
        // longer, the pen adds nothing.
        const auto ticks = SaturatingSubtract(GameState::playerData->groovaTimer.ticksLeft, pen->buildTimer.ticksLeft);
        if (ticks > 0)
            coins += BilcoinsAfter(*pen, ticks, true) / BILCOINS_PER_COIN;
    }
    return SaturateToInt(coins);
}

void Accountant::ScheduleLocalNotifications() const {
    // Returns before the cancelling, so reminders already scheduled stay as they are.
    if (GameState::isAutosaveHeld)
        return;
    // The old reminders go first, so repeated calls do not pile them up, and none is left when no
    // pen is awake.
    KJNotifier::CancelAllLocalNotifications();

    const auto ticksAwake = [](const PenData* pen) {
        return TicksUntilAsleep(*pen, GameState::playerData->groovaTimer);
    };
    std::vector<const PenData*> awake;
    std::ranges::copy_if(GameState::vivarData->penDatas, std::back_inserter(awake),
                         [&](const PenData* pen) { return ticksAwake(pen) > 0; });
    // `minmax` below needs at least one element.
    if (awake.empty())
        return;

    // The pens that fall asleep soonest and latest.
    const auto [first, last] = std::ranges::minmax(awake, {}, ticksAwake);
    const bool shouldRemindOfAll = GameState::settingsData->shouldShowAllAnimalsSleepNotification;
    // With a single pen awake, first and last are the same, and the reminder about all animals
    // covers it. The pen's own reminder is then sent only if the other is switched off.
    if (GameState::settingsData->shouldShowFirstAnimalSleepNotification && (first != last || !shouldRemindOfAll))
        RemindToWake(*first, fmt::format("Your {} have fallen asleep!", first->animalData->titlePlural));
    if (shouldRemindOfAll)
        RemindToWake(*last, "All of your animals are asleep!");
}
