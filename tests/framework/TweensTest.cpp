/*
 * Runs tweens, chains and delayed actions frame by frame and compares the nodes with values worked
 * out by hand. A frame without a given time lasts 1/60 s, so 30 frames are half a second. The
 * easing curves need no frames and are checked apart, as plain functions.
 */
#include "framework/sprites/FSprite.h"
#include "framework/tween/QVEase.h"
#include "framework/tween/QVTweenChain.h"
#include "framework/tween/QVTweenable.h"
#include "tests/support/VexloTest.h"

namespace {

using TweensTest = VexloTest;

TEST_F(TweensTest, ReadsItsStartWhenTheDelayEndsAndLandsExactlyOffStage) {
    const Weak<FSprite> sprite = Make<FSprite>(Vexlo::whiteElement);
    Tweens::To(sprite.get(), 1).x(30).color(Color::black).delay(0.5f);
    Tweens::To(sprite.get(), 2).y(100).expoOut();
    RunFrames(20);
    // The delay ends at frame 30, so x starts from 10 rather than 0. At frame 60 the tween is half
    // done: 10 + (30 - 10) * 0.5 = 20.
    sprite->SetX(10);
    RunFrames(40);
    EXPECT_NEAR(sprite->x(), 20, 0.001);
    EXPECT_NEAR(sprite->color().g, 0.5, 0.001);

    // Both tweens are over after the next 60 frames, so a strong reference keeps the sprite for
    // the last check. expoOut ends at 1 - 2^-10, which alone would leave y at 99.9 instead of 100.
    const Ref<FSprite> kept = sprite.get();
    RunFrames(60);
    EXPECT_EQ(kept->GetPosition(), (Vector2{30, 100}));
}

TEST_F(TweensTest, ALaterTweenTakesOnlyItsPropertyAndTheEarlierOnesStillComplete) {
    auto* node = Vexlo::stage->AddNew<FNode>();
    std::string done;
    Tweens::To(node, 1).pos(60, 60).onComplete(node, [&] { done += "a"; });
    RunFrames(30);
    Tweens::To(node, 0.25f).x(500).delay(0.5f).onComplete(node, [&] { done += "b"; });
    // Takes x from the running tween and also from the delayed one. Both still complete, at frames
    // 60 and 30 + 30 + 15 = 75, and y still reaches 60.
    Tweens::To(node, 0.1f).x(-5);
    RunFrames(29);
    EXPECT_EQ(done, "");
    RunFrames(16);
    EXPECT_EQ(done, "ab");
    EXPECT_EQ(node->GetPosition(), (Vector2{-5, 60}));
}

TEST_F(TweensTest, ACompletionMayKillAndStartTweens) {
    auto* first = Vexlo::stage->AddNew<FNode>();
    auto* second = Vexlo::stage->AddNew<FNode>();
    Tweens::To(first, 0.1f).onComplete(first, [=] {
        Tweens::Kill(first);
        Tweens::Kill(second);
        // So many new tweens make a growing list move its storage, which would break an update
        // that held references into it.
        for (int i = 0; i < 100; i++)
            Tweens::To(first, 0.1f).alpha(0).removeWhenComplete();
    });
    Tweens::To(second, 0.1f).removeWhenComplete();
    const Weak<FNode> watched = first;
    RunFrames(12);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(second->isOnStage());
}

TEST_F(TweensTest, AChainsTweenTakesOverWhenItStartsAndAKilledChainIsFreed) {
    auto* node = Vexlo::stage->AddNew<FNode>();
    const Weak<QVTweenChain> chain = Make<QVTweenChain>();
    chain->Add(node, 0.5f).x(10);
    // Added early, but it must not take x before its turn. It then runs from 10 to 40 and is
    // killed halfway, at 25.
    chain->Add(node, 0.5f).x(40);
    chain->Add(node, 0.5f).y(40);
    chain->Play();
    RunFrames(30);
    EXPECT_EQ(node->x(), 10);
    RunFrames(15);
    Tweens::Kill(node);
    RunFrames(90);
    EXPECT_NEAR(node->x(), 25, 0.001);
    EXPECT_EQ(node->y(), 0);
    EXPECT_FALSE(chain);
}

TEST_F(TweensTest, ADelayedActionRunsOnceUnlessItsTimerIsKilled) {
    int runs = 0;
    QVTweenable::DelayAction(0.5f, {Vexlo::stage, [&] { runs++; }});
    Tweens::Kill(QVTweenable::DelayAction(0.5f, {Vexlo::stage, [&] { runs += 10; }}));
    RunFrames(29);
    EXPECT_EQ(runs, 0);
    RunFrames(60);
    EXPECT_EQ(runs, 1);
}

TEST(QVEase, CurvesKeepTheirShapesAndTheExponentialsMissTheirEnds) {
    using namespace QVEase;
    const struct {
        const char* name;
        Function ease;
        float t, value;
    } cases[] = {
        {"Linear", Linear, 0.25f, 0.25f},
        {"QuadIn", QuadIn, 0.25f, 0.0625f},
        {"QuadOut", QuadOut, 0.25f, 0.4375f},
        {"QuadInOut", QuadInOut, 0.25f, 0.125f},
        {"QuadInOut", QuadInOut, 0.75f, 0.875f},
        {"CubeOut", CubeOut, 0.5f, 0.875f},
        {"BackIn", BackIn, 0.25f, -0.0641366f},
        {"BackIn", BackIn, 1, 1},
        {"BackOut", BackOut, 0.75f, 1.0641366f},
        {"BackInOut", BackInOut, 0.25f, -0.0438488f},
        {"ExpoIn", ExpoIn, 0, 0x1p-10f},
        {"ExpoIn", ExpoIn, 0.5f, 0.03125f},
        {"ExpoOut", ExpoOut, 0.5f, 0.96875f},
        {"ExpoOut", ExpoOut, 1, 1 - 0x1p-10f},
        {"ExpoInOut", ExpoInOut, 0.25f, 0.015625f},
        {"ExpoInOut", ExpoInOut, 0.75f, 0.984375f},
        {"SineIn", SineIn, 0.5f, 0.2928932f},
        {"ElasticOut", ElasticOut, 0, 0},
        {"ElasticOut", ElasticOut, 1, 1 + 0x1p-11f},
    };
    for (const auto& [name, ease, t, value] : cases)
        EXPECT_NEAR(ease(t), value, 1e-6f) << name << "(" << t << ")";

    EXPECT_FLOAT_EQ((QVEaseStandard<QuadIn>(1, 10, 20, 2)), 15);
    // UpDown repeats with a period of 1 and falls in the second half: 1.25 counts as 0.25, halfway
    // up, and QuadIn(0.5) = 0.25.
    EXPECT_FLOAT_EQ(UpDown(1.25f, QuadIn), 0.25f);
    EXPECT_FLOAT_EQ(UpDown(0.75f, Linear), 0.5f);
}

} // namespace
