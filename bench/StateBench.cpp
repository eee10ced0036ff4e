#include "bench/Measure.h"
#include "game/app/Core.h"
#include "game/core/economy/Accountant.h"
#include "game/core/scenery/SceneryData.h"
#include "game/services/sync/CloudManager.h"
#include "platform/host/BackgroundWork.h"
#include "tests/support/SaveBuilder.h"

namespace {

constexpr double MAX_YEAR_AWAY_US = 1000;
constexpr double MAX_AUTOSAVE_GAME_THREAD_US = 500;
constexpr int ROUNDS = 200;
constexpr auto FRAMES_BETWEEN_ROUNDS = std::chrono::milliseconds(20);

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

/// Both files and the cloud-save copy, as a frame pays for them: the save, and the flush at the frame's end. Between
/// rounds the writer's thread finishes, while the game thread stays busy as it does with its frames: woken from a
/// sleep, a thread here runs at a fraction of its speed for the first few hundred microseconds.
void Autosave(benchmark::State& state) {
    FullPark park;
    park.host.files.shouldWaitForDisk = true;
    CoreParts online;
    online.Add(Core::cloudManager);
    bench::Stopwatch stopwatch;
    for ([[maybe_unused]] auto round : state) {
        Core::playerData->coins++;
        stopwatch.Time([&park] {
            park.game->Save();
            for (platform::BackgroundWork* work : platform::BackgroundWork::all())
                work->Flush();
        });
        for (const auto end = std::chrono::steady_clock::now() + FRAMES_BETWEEN_ROUNDS;
             std::chrono::steady_clock::now() < end;) {
        }
        park.host.files.WaitForWrites();
    }
    bench::ReportLimit(state, "gameThreadUs", stopwatch.MedianMicroseconds(), MAX_AUTOSAVE_GAME_THREAD_US);
}

} // namespace

BENCHMARK(AYearAway)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
BENCHMARK(Autosave)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
