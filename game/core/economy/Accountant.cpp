#include "game/core/economy/Accountant.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/KJNotifier.h"
#include "game/core/Saturating.h"
#include "game/core/economy/Simulation.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/ui/sections/SectionManager.h"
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

void ChangeBalance(int& balance, int delta) {
    balance = std::max(0, SaturatingAdd(balance, delta));
}

PenMode CurrentMode(const PenData& pen, bool isGroova) {
    if (pen.IsBuilding())
        return PenMode::Building;
    if (!pen.awakeTimer.IsRunning())
        return PenMode::Sleeping;
    return isGroova ? PenMode::Groovaing : PenMode::Normal;
}

void RemindToWake(const PenData& pen, const std::string& body) {
    const std::int64_t soon = platform::WallClock::Get().utcTicks() + REMINDER_DELAY;
    const std::int64_t due = SaturatingAdd(soon, TicksUntilAsleep(pen, Core::playerData->groovaTimer));
    KJNotifier::ScheduleNotification("WAKE UP!", body, due, 1);
}

} // namespace

void Accountant::Update(bool isFirstRun) {
    const std::int64_t ticks =
        SaturateToLong(static_cast<double>(AdvanceTicksAndGetDelta()) * Config::ACCOUNTANT_TIME_MULTIPLIER);
    const int coinsEarned = Apply(ForceAdvance(ticks), isFirstRun);
    if (std::exchange(_isPlayerReturningToTheGame, false))
        WelcomeBack(coinsEarned, ticks);

    if (!isFirstRun)
        return;
    for (PenData* pen : Core::vivarData->penDatas) {
        if (pen->penMode() == PenMode::Sleeping)
            Core::bulletin->SignalPenFoundAsleep.Raise(pen);
    }
}

std::int64_t Accountant::AdvanceTicksAndGetDelta() {
    const std::int64_t now = platform::WallClock::Get().utcTicks();
    const std::int64_t delta = SaturatingSubtract(now, std::exchange(Core::playerData->ticks, now));
    if (delta < -TOLERATED_SETBACK)
        HandleTimeTravel();
    return std::max<std::int64_t>(1, delta);
}

void Accountant::HandleTimeTravel() {
    Core::statsData->ModifyStat(TIME_TRAVEL_STAT, 1);
    if (Core::statsData->GetStat(TIME_TRAVEL_STAT) <= 1)
        return;
    Core::statsData->ModifyStat(TIME_TRAVEL_STAT, -2);
    if (PenData* pen = QVRandom::GetRandomItem(Core::vivarData->penDatas))
        Core::vivarData->RemoveAnimalFromPen(pen, ANIMALS_LOST_IN_TIME);
    Core::bulletin->SignalTimeTravelAccident.Raise();
}

std::vector<AccountantEvent> Accountant::ForceAdvance(std::int64_t deltaTicks) {
    PlayerData& player = *Core::playerData;
    if (!_isPlayerReturningToTheGame) {
        player.totalInGameTicks = SaturatingAdd(player.totalInGameTicks, deltaTicks);
        if (player.incidentTimer.IsRunning())
            player.incidentTimer.ticksLeft = SaturatingSubtract(player.incidentTimer.ticksLeft, deltaTicks);
    }
    player.totalRealWorldTicks = SaturatingAdd(player.totalRealWorldTicks, deltaTicks);

    auto events = SimulatePark(player.groovaTimer, Core::vivarData->penDatas, deltaTicks);
    const bool isGroova = IsGroova();
    for (PenData* pen : Core::vivarData->penDatas)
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
            if (!isFirstRun)
                Core::bulletin->SignalPenFellAsleep.Raise(pen);
            break;
        case PenBuildComplete: Core::bulletin->SignalBuildCompleted.Raise(pen); break;
        case GroovaEnded: Core::bulletin->SignalGroovaEnded.Raise(); break;
        }
    }
    return coinsEarned;
}

void Accountant::WelcomeBack(int coinsEarned, std::int64_t ticksAway) {
    if (Config::SHOULD_SHOW_WHILE_AWAY_POPUP && coinsEarned >= LEAST_COINS_TO_REPORT &&
        ticksAway >= LEAST_ABSENCE_TO_REPORT)
        Core::bulletin->SignalEarnedWhileAway.Raise(coinsEarned);

    if (GetSleepingAnimalCount() >= LEAST_ASLEEP_TO_OFFER_PARTY &&
        Core::playerData->tutorialAccounts.Get("FiveAnimal") == 1 && !Core::settingsData->toddlerModeOn) {
        shouldShowGroovaNotification = true;
        Core::bulletin->SignalManyAsleep.Raise();
    }
}

void Accountant::ModifyCoins(int coinDelta, std::string_view source) {
    ChangeBalance(Core::playerData->coins, coinDelta);
    Core::statsData->ModifyCoins(coinDelta, source);
}

void Accountant::ModifyGlim(int glimDelta, std::string_view source) {
    ChangeBalance(Core::playerData->glim, glimDelta);
    Core::statsData->ModifyGlim(glimDelta, source);
    if (Config::ANALYTICS_ENABLED && glimDelta != 0) {
        platform::Analytics::Send("Glim", {{"type", glimDelta < 0 ? "spend" : "get"},
                                           {"source", std::string(source)},
                                           {"amount", std::abs(std::int64_t{glimDelta})}});
    }
}

void Accountant::ModifySpaceCoins(int delta, std::string_view source) {
    ChangeBalance(Core::playerData->spaceCoins, delta);
    Core::statsData->ModifySpaceCoins(delta, source);
}

bool Accountant::IsGroova() const {
    return Core::playerData->groovaTimer.IsRunning();
}

void Accountant::StartGroova(std::int64_t timeInTicks) {
    TickTimer& party = Core::playerData->groovaTimer;
    if (party.IsRunning()) {
        party.ticksLeft = SaturatingAdd(party.ticksLeft, timeInTicks);
    } else {
        party.ticksLeft = timeInTicks;
        Core::bulletin->SignalGroovaStarted.Raise();
    }
}

int Accountant::GetSleepingAnimalCount() const {
    return static_cast<int>(std::ranges::count(Core::vivarData->penDatas, PenMode::Sleeping, &PenData::penMode));
}

double Accountant::GetTotalCoinsPerMinute() const {
    double total = 0;
    for (const PenData* pen : Core::vivarData->penDatas) {
        if (pen->awakeTimer.IsRunning() && !pen->IsBuilding())
            total += pen->levelCoinsPerMinute;
    }
    return IsGroova() ? total * Config::GROOVA_COIN_MULTIPLIER : total;
}

int Accountant::GetCoinsRemainingInGroova() const {
    std::int64_t coins = 0;
    for (const PenData* pen : Core::vivarData->penDatas) {
        const auto ticks = SaturatingSubtract(Core::playerData->groovaTimer.ticksLeft, pen->buildTimer.ticksLeft);
        if (ticks > 0)
            coins += BilcoinsAfter(*pen, ticks, true) / BILCOINS_PER_COIN;
    }
    return SaturateToInt(coins);
}

void Accountant::ScheduleLocalNotifications() const {
    if (Core::sectionManager && Core::sectionManager->currentSectionType() == SectionType::Bus)
        return;
    KJNotifier::CancelAllLocalNotifications();

    const auto ticksAwake = [](const PenData* pen) { return TicksUntilAsleep(*pen, Core::playerData->groovaTimer); };
    std::vector<const PenData*> awake;
    std::ranges::copy_if(Core::vivarData->penDatas, std::back_inserter(awake),
                         [&](const PenData* pen) { return ticksAwake(pen) > 0; });
    if (awake.empty())
        return;

    const auto [first, last] = std::ranges::minmax(awake, {}, ticksAwake);
    const bool shouldRemindOfAll = Core::settingsData->shouldShowAllAnimalsSleepNotification;
    if (Core::settingsData->shouldShowFirstAnimalSleepNotification && (first != last || !shouldRemindOfAll))
        RemindToWake(*first, fmt::format("Your {} have fallen asleep!", first->animalData->titlePlural));
    if (shouldRemindOfAll)
        RemindToWake(*last, "All of your animals are asleep!");
}
