/*
 * Exercises the helper nodes and utilities, mostly by counting calls or reading the log. Tally
 * counts into a variable of the test, so the count can still be read once the Tally is gone. An
 * object fresh from Make that nobody holds lives until a frame has run; several tests use
 * RunFrames to let such receivers go.
 */
#include "framework/extras/nodes/FDebugFrameRateGraph.h"
#include "framework/extras/nodes/FLabelAnimated.h"
#include "framework/extras/utils/QVCircle.h"
#include "framework/extras/utils/QVDebug.h"
#include "framework/extras/utils/QVGCTrigger.h"
#include "framework/extras/utils/QVPerformanceTester.h"
#include "framework/extras/utils/QVProfiler.h"
#include "framework/extras/utils/QVSignal.h"
#include "framework/extras/utils/QVWeak.h"
#include "tests/framework/drawables/DrawableTest.h"

namespace {

using ExtrasTest = DrawableTest;

struct Tally final : Object {
    explicit Tally(int& count) : count(count) {}
    void Add() { count++; }

    // Refers to the caller's variable, which must outlive the Tally.
    int& count;
};

// The centres are 5 apart and the radii add up to 5, so touching counts. The rect's nearest corner
// is 2.83 away, beyond the radius of 2.
static_assert(QVCircle{{0, 0}, 2}.CheckIntersectWithCircle({{3, 4}, 3}));
static_assert(!QVCircle{{0, 0}, 2}.CheckIntersectWithRect({2, 2, 1, 1}));

} // namespace

TEST_F(ExtrasTest, AnimatedLettersStartOneAfterAnotherAndANewTextResetsThem) {
    auto* label = Vexlo::stage->AddNew<FLabelAnimated>("Mono", "BB");
    label->SetAnchor(0, 1);
    label->effectPhase = 0.5f;
    label->effect().PositionTo({0, 10}, 1);
    label->effect().ScaleTo(2, 0.5f);
    label->effect().ColorTo({{1, 0, 0}}, 1);
    label->SetEffectTime(0.5f);
    // The first letter is halfway through its move and fully scaled: its centre goes from (4, -4)
    // to (4, 1) and its size from 8 to 16. The second starts at 0.5 and has not changed yet, so
    // the whole effect ends at 0.5 + 1 = 1.5.
    EXPECT_EQ(DrawnRects(), (Rects{{-4, -7, 16, 16}, {9, -8, 8, 8}}));
    label->SetEffectTime(1.25f);
    EXPECT_TRUE(label->effect().isPlaying());
    label->SetEffectTime(1.5f);
    EXPECT_FALSE(label->effect().isPlaying());
    EXPECT_EQ(DrawnVertices().back().color, (platform::Rgba{255, 0, 0, 255}));

    label->SetText("BBB");
    EXPECT_EQ(DrawnRects()[0], (Rect{0, -8, 8, 8}));
}

TEST_F(ExtrasTest, TheFrameGraphScrollsAndColoursByFrameTime) {
    const platform::Image& image = Vexlo::stage->AddNew<FDebugFrameRateGraph>()->image();
    RunFrames(1, 1);
    RunFrames(1, 0.025f);
    // The newest frame is in column 127 and the one before has moved to 126. Rows count from the
    // top: the bar of the 1 s frame reaches row 1, that of the 0.025 s frame doesn't.
    EXPECT_EQ(image.At(126, 1), (platform::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.At(127, 1), (platform::Rgba{0, 0, 0, 128}));
    EXPECT_EQ(image.At(127, 18), (platform::Rgba{255, 255, 0, 255}));
    EXPECT_EQ(image.At(127, 21), (platform::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(image.At(127, 31), (platform::Rgba{0, 255, 0, 255}));
}

TEST_F(ExtrasTest, AHubKeepsOnlyItsStrongListenersAlive) {
    int strong = 0, weak = 0;
    QVSignal hub;
    const Weak<Tally> kept = Make<Tally>(strong);
    hub.AddListener(1, kept.get(), &Tally::Add);
    hub.AddWeakListener(1, {Make<Tally>(weak), &Tally::Add});
    hub.Dispatch(1);
    hub.Dispatch(2);
    RunFrames();
    hub.Dispatch(1);
    // Built anew, so it must match by receiver and method.
    hub.RemoveListener(1, {kept.get(), &Tally::Add});
    hub.Dispatch(1);
    RunFrames();
    EXPECT_EQ(std::pair(strong, weak), std::pair(2, 1));
    EXPECT_FALSE(kept);
}

TEST_F(ExtrasTest, AWeakWrapperLetsItsReceiverGo) {
    int calls = 0;
    QVWeak weak;
    const Callback<> add(Make<Tally>(calls), &Tally::Add);
    const OneShot<> wrapper = weak.Add(add);
    EXPECT_TRUE(weak.Add(add) == wrapper && weak.Remove(add) == wrapper);
    // Remove returns the wrapper but leaves it counted; CleanUp drops it once the receiver is
    // gone.
    EXPECT_EQ(weak.count(), 1u);
    wrapper();
    RunFrames();
    wrapper();
    weak.CleanUp();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(weak.count(), 0u);
}

TEST_F(ExtrasTest, TheTriggerFiresOnceAfterEveryCollection) {
    int calls = 0;
    Tally tally(calls);
    QVGCTrigger trigger;
    trigger.AddCallback({&tally, &Tally::Add});
    // Adding the same callback again has no effect: three frames give three calls, not six.
    trigger.AddCallback({&tally, &Tally::Add});
    RunFrames(3);
    trigger.RemoveCallback({&tally, &Tally::Add});
    RunFrames();
    EXPECT_EQ(calls, 3);
}

TEST_F(ExtrasTest, TheDebugToolsReportToTheLog) {
    log.lines.clear();
    QVProfiler profiler;
    profiler.Track(Vexlo::stage->AddNew<FContainer>());
    profiler.Track(Make<FContainer>());
    RunFrames();
    profiler.LogReport();
    QVDebug::Log("a", 1, 2.5f);

    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now;
    // The clock moves only when the tested functions run, which makes the report exact: 2 * 5 runs
    // take 40 ms and 10 ms, and 1 - 10 / 40 is 75%.
    QVPerformanceTester::Test([&] { now += 4ms; }, [&] { now += 1ms; }, 2, 5, [&] { return now; });
    EXPECT_THAT(log.lines, testing::ElementsAre("QVProfiler: 1 x FContainer", "a,1,2.5",
                                                "QVPerformanceTester: B is faster by 75% (10.0 ms against 40.0 ms)"));
}
