#include "bench/Measure.h"
#include "bench/Parks.h"
#include "framework/core/Vexlo.h"
#include "game/park/VivarSection.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "tools/drive/Driver.h"

namespace {

constexpr double MAX_MEDIAN_US = 500;
constexpr double MAX_99TH_PERCENTILE_US = 2000;
/// A full park does show more: twice the visitors, and a third pen where the small one has its end lot.
constexpr double MAX_EXTRA_FOR_84_PENS_US = 25;
constexpr int FRAMES = 6000;
constexpr int FRAMES_PER_SLIDE = 30;

struct FrameTimes {
    double median, percentile99;
};

/// Plays a party in a park of full, dressed pens, sliding to and fro between two of them. Nothing is rasterised.
FrameTimes PlayHeaviestScene(int numPens) {
    platform::LogCapture log;
    TemporaryFolder folder;
    drive::Driver game(folder.path());
    bench::WriteFullPark(numPens);
    game.Start();
    game.Wait(2);

    VivarSection& park = *VivarSection::instance;
    bench::Stopwatch frames;
    for (int frame = 0; frame < FRAMES; frame++) {
        frames.Time([&] {
            if (frame % FRAMES_PER_SLIDE == 0)
                park.GoToLot(park.entranceIndex + 1 + frame / FRAMES_PER_SLIDE % 2, false);
            game.Frames(1);
            benchmark::DoNotOptimize(Vexlo::instance->scene());
        });
    }
    return {frames.MedianMicroseconds(), frames.PercentileMicroseconds(99)};
}

void HeaviestScene(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        const FrameTimes small = PlayHeaviestScene(2);
        const FrameTimes full = PlayHeaviestScene(84);
        state.counters["medianOf2PensUs"] = small.median;
        bench::ReportLimit(state, "medianUs", full.median, MAX_MEDIAN_US);
        bench::ReportLimit(state, "percentile99Us", full.percentile99, MAX_99TH_PERCENTILE_US);
        bench::ReportLimit(state, "extraFor84PensUs", full.median - small.median, MAX_EXTRA_FOR_84_PENS_US);
    }
}

} // namespace

BENCHMARK(HeaviestScene)->Iterations(1)->Unit(benchmark::kMillisecond);
