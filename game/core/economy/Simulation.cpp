/*
 * Runs the park's countdowns forward and reports what happened as a list of events. The
 * constructor gathers the party, construction and awake timers, sorted by their end. `Run` then
 * steps from one end to the next, letting awake pens earn during the step before the timers that
 * ran out are closed. What is left goes back into the timers at the end, while coins are only
 * reported, not paid.
 */
#include "game/core/economy/Simulation.h"

#include "game/core/Config.h"
#include "game/core/Saturating.h"
#include "game/core/records/PenData.h"
#include "platform/host/WallClock.h"

#include <optional>
#include <ranges>

namespace {

using Kind = AccountantEvent::Kind;

/// A running timer. Its times count from the start of the simulation.
struct LiveTimer {
    TickTimer* timer;
    std::int64_t endsAt;
    AccountantEvent endEvent;

    // For an awake timer, which earns its pen's coins.
    std::int64_t earnsFrom = 0;
    // Empty until the pen earns its first whole coin. An index stays valid when the event list
    // grows, which a pointer would not.
    std::optional<std::size_t> coinEventIndex;
};

class Simulation {
public:
    Simulation(TickTimer& party, std::span<const Ref<PenData>> pens) : _partyEndsAt(party.ticksLeft) {
        _timers.reserve(1 + 2 * pens.size());
        Watch({&party, party.ticksLeft, {Kind::GroovaEnded}});
        for (PenData* pen : pens) {
            // Awake time is full until party and construction are over, and a running party wakes
            // sleeping pens this way. This must come before `TicksUntilAsleep` reads the timer.
            if (pen->IsBuilding() || party.IsRunning())
                pen->awakeTimer.ticksLeft = pen->levelMaxAwakeTicks;
            const std::int64_t builtAt = pen->buildTimer.ticksLeft;
            Watch({&pen->buildTimer, builtAt, {Kind::PenBuildComplete, pen}});
            Watch({&pen->awakeTimer, TicksUntilAsleep(*pen, party), {Kind::PenFellAsleep, pen}, builtAt});
        }
        // The next to end is last.
        std::ranges::stable_sort(_timers, {}, &LiveTimer::endsAt);
        // Equal ends now stand in reverse order of watching, so a construction that ends together
        // with the party is reported before `GroovaEnded`.
        std::ranges::reverse(_timers);
    }

    std::vector<AccountantEvent> Run(std::int64_t ticks) && {
        while (_now < ticks && !_timers.empty())
            Step(std::min(ticks, _timers.back().endsAt) - _now);
        // An awake timer's end includes the wait for party and construction, so the smaller value
        // counts. With 100 awake ticks and a party of 50 the end is 150: after 20 ticks 100
        // remain, after 70 ticks 80.
        for (const LiveTimer& live : _timers)
            live.timer->ticksLeft = std::min(live.timer->ticksLeft, live.endsAt - _now);
        return std::move(_events);
    }

private:
    void Watch(const LiveTimer& live) {
        // A timer that has already run out is left out, so a sleeping pen does not fall asleep
        // again.
        if (live.endsAt > 0)
            _timers.push_back(live);
    }

    void Step(std::int64_t ticks) {
        for (LiveTimer& live : _timers) {
            if (live.endEvent.kind == Kind::PenFellAsleep && _now >= live.earnsFrom)
                Earn(live, ticks);
        }
        // Moved only after earning, because `Earn` takes `_now` as the start of the step when it
        // picks the party rate.
        _now += ticks;

        const auto ended = std::ranges::partition_point(_timers, [this](auto& live) { return live.endsAt > _now; });
        std::for_each(ended, _timers.end(), [this](const LiveTimer& live) { End(live); });
        _timers.erase(ended, _timers.end());
    }

    // The fraction is stored even if no coin is full: 600,000,000 kept plus 500,000,000 earned
    // gives one coin and keeps 100,000,000. A pen has at most one coin event, which grows with
    // later steps.
    void Earn(LiveTimer& awake, std::int64_t ticks) {
        PenData* pen = awake.endEvent.penData;
        const std::int64_t bilcoins = BilcoinsAfter(*pen, ticks, _now < _partyEndsAt);
        pen->bilcoins = bilcoins % BILCOINS_PER_COIN;
        if (bilcoins < BILCOINS_PER_COIN)
            return;

        if (!awake.coinEventIndex) {
            awake.coinEventIndex = _events.size();
            _events.push_back({Kind::PenCoinsEarned, pen});
        }
        int& coins = _events[*awake.coinEventIndex].numCoins;
        coins = SaturateToInt(coins + bilcoins / BILCOINS_PER_COIN);
    }

    void End(const LiveTimer& live) {
        live.timer->ticksLeft = 0;
        if (live.endEvent.kind == Kind::PenFellAsleep) {
            live.endEvent.penData->bilcoins = 0;
            live.endEvent.penData->wakeUpBonus = 0;
        }
        _events.push_back(live.endEvent);
    }

    // A copy, since the party's own timer is overwritten when it ends.
    const std::int64_t _partyEndsAt;
    std::int64_t _now = 0;
    std::vector<LiveTimer> _timers;
    std::vector<AccountantEvent> _events;
};

} // namespace

std::vector<AccountantEvent> SimulatePark(TickTimer& party, std::span<const Ref<PenData>> pens, std::int64_t ticks) {
    return Simulation(party, pens).Run(ticks);
}

std::int64_t BilcoinsAfter(const PenData& pen, std::int64_t ticks, bool isGroova) {
    // The order of these operations decides the last billionth, and with it whole coins.
    double coinsPerSecond = pen.levelCoinsPerMinute / 60;
    if (isGroova)
        coinsPerSecond *= Config::GROOVA_COIN_MULTIPLIER;
    const double seconds = static_cast<double>(ticks) / platform::WallClock::TICKS_PER_SECOND;
    return SaturatingAdd(pen.bilcoins, SaturateToLong(seconds * coinsPerSecond * BILCOINS_PER_COIN));
}

std::int64_t TicksUntilAsleep(const PenData& pen, const TickTimer& party) {
    return SaturatingAdd(std::max(party.ticksLeft, pen.buildTimer.ticksLeft), pen.awakeTimer.ticksLeft);
}
