#include "bench/Measure.h"
#include "game/app/Core.h"
#include "game/core/economy/Accountant.h"
#include "game/core/scenery/SceneryData.h"
#include "tests/support/SaveBuilder.h"

#include <ctime>

namespace {

constexpr double MAX_YEAR_AWAY_US = 1000;
constexpr double MAX_AUTOSAVE_CPU_US = 3000;
constexpr int ROUNDS = 200;

/// All 84 pens, full, dressed and laid out, with a long history in the ledgers.
struct FullPark {
    FullPark() {
        SaveBuilder()
            .TutorialsDone()
            .Pens(84, 25)
            .EditPen([](PenData& pen) {
                pen.hatSet.ParseString("S12;c13");
                pen.decorSet.ParseString("S;T;u;F");
                Core::statsData->SetStat("freeAni_" + pen.animalData->slug, 40);
                Core::statsData->ModifyCoins(1'000'000, "penEarn_" + pen.slug);
                Core::sceneryData->GetLayoutForPen(&pen, 9, 19);
            })
            .Write();
        game.emplace();
    }

    ~FullPark() {
        game.reset();
        Object::Collect();
    }

    TemporaryFolder folder;
    StateHost host{folder.path()};
    std::optional<GameState> game;
};

/// The worst case: a party and 84 building sites, so that all 169 timers end at different times.
void AYearAway(benchmark::State& state) {
    FullPark park;
    bench::Stopwatch stopwatch;
    for ([[maybe_unused]] auto round : state) {
        Core::playerData->groovaTimer.ticksLeft = Ticks(30s).count();
        for (PenData* pen : Core::vivarData->penDatas)
            pen->buildTimer.ticksLeft = Ticks(1min + pen->animalData->allIndex * 1s).count();
        park.host.clock.Advance(std::chrono::seconds(std::chrono::years(1)).count());
        Core::accountant->MarkNextUpdateAsReturning();
        stopwatch.Time([] { Core::accountant->Update(false); });
    }
    bench::ReportLimit(state, "medianUs", stopwatch.MedianMicroseconds(), MAX_YEAR_AWAY_US);
}

/// Both files and the cloud-save copy. The run that skips fsync tells the game's share from the disk driver's.
void Autosave(benchmark::State& state, bool shouldWaitForDisk) {
    FullPark park;
    park.host.files.shouldWaitForDisk = shouldWaitForDisk;
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto round : state) {
        Core::playerData->coins++;
        park.game->Save();
        if (!park.host.keyValueStore.Save())
            state.SkipWithError("The copy could not be written");
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    bench::ReportLimit(state, "cpuUs", seconds * 1e6 / ROUNDS, MAX_AUTOSAVE_CPU_US);
}

} // namespace

BENCHMARK(AYearAway)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Autosave, withFsync, true)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Autosave, withoutFsync, false)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
