/*
 * Checks that destroyWhenComplete destroys a tween's target when the tween completes, and not when
 * it is killed. Balloons share a counter that Destroy raises, and weak pointers show whether a
 * balloon is still alive.
 */
#include "game/core/KJExtensions.h"

#include "framework/scene/FNode.h"
#include "framework/tween/Tweens.h"
#include "tests/support/VexloTest.h"

namespace {

/// Takes itself off its container, and counts how often it was asked to.
class Balloon final : public FNode, public KJDestroyable {
public:
    explicit Balloon(int& destroyed) : _destroyed(destroyed) {}

    void Destroy() override {
        _destroyed++;
        RemoveFromContainer();
    }

private:
    int& _destroyed;
};

using KJExtensionsTest = VexloTest;

TEST_F(KJExtensionsTest, DestroysTheTargetOnceItsTweenCompletesAndKeepsItUntilThen) {
    int destroyed = 0;
    const Weak<Balloon> loose = Make<Balloon>(destroyed);
    KJExtensions::destroyWhenComplete(Tweens::To(loose.get(), 0.5f).alpha(0)).delay(0.5f);
    // Half a second of delay and half a second of tween make 60 frames, so frame 59 is the last
    // before completion.
    RunFrames(59);
    ASSERT_TRUE(loose);
    EXPECT_EQ(destroyed, 0);
    RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(loose);

    const Weak<Balloon> shown = Vexlo::stage->AddNew<Balloon>(destroyed);
    KJExtensions::destroyWhenComplete(Tweens::To(shown.get(), 0.1f).x(5));
    auto* killed = Vexlo::stage->AddNew<Balloon>(destroyed);
    KJExtensions::destroyWhenComplete(Tweens::To(killed, 0.1f).x(5));
    Tweens::Kill(killed);
    RunFrames(10);
    // The loose balloon and the shown one make two. The killed tween adds none.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(killed->isOnStage());
}

} // namespace
