/*
 * Drives a scroller frame by frame through drags, releases and cancels, and checks where it shows
 * and where it rests.
 */
#include "framework/qv/QVScroller.h"

#include <gtest/gtest.h>

namespace {

int FramesToRest(QVScroller& scroller) {
    int frames = 0;
    // The cap ends the loop if a scroller does not settle.
    while (scroller.Update() && frames < 1000)
        frames++;
    return frames;
}

} // namespace

TEST(QVScroller, SquishesPastEitherEndAndSpringsBackOntoIt) {
    const struct {
        float finger, shown, rest;
    } cases[] = {{-150, 78.7f, 50}, {-60, 55.04f, 50}, {1000, -54.1f, 0}, {-20, 20, 20}};
    for (const auto& [finger, shown, rest] : cases) {
        QVScroller scroller(0, 50);
        scroller.BeginDrag(0);
        scroller.UpdateDrag(finger);
        EXPECT_NEAR(scroller.GetPos(), shown, 0.01f);
        // The finger holds still before lifting, so a position inside the range stays exactly
        // there.
        for (int i = 0; i < 30; i++)
            scroller.Update();
        scroller.EndDrag(finger);
        FramesToRest(scroller);
        EXPECT_EQ(scroller.GetPos(), rest);
    }
}

TEST(QVScroller, CoastsAfterAReleaseButNotAfterACancel) {
    for (const bool isCancelled : {false, true}) {
        QVScroller scroller(0, 1000);
        scroller.BeginDrag(0);
        for (int frame = 1; frame < 50; frame++) {
            scroller.UpdateDrag(-10.0f * frame);
            scroller.Update();
        }
        // A second start in mid-drag must not move the grab point; a cancel then rests at 49 * 10
        // = 490.
        scroller.BeginDrag(123);
        isCancelled ? scroller.CancelDrag() : scroller.EndDrag(-500);
        EXPECT_EQ(FramesToRest(scroller), isCancelled ? 0 : 35);
        EXPECT_NEAR(scroller.GetPos(), isCancelled ? 490 : 590.6f, 0.1f);
    }
}
