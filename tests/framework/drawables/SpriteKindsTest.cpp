/*
 * Checks the sprites that cut, tile, wipe or animate an element by the quads and texels they draw.
 * Sizes are worked out from the 32 × 32 "Box". The radial wipe draws triangles, so its test
 * measures their area instead of reading rects, and the last test counts draw calls.
 */
#include "framework/core/VexloException.h"
#include "framework/sprites/FFlipbookSprite.h"
#include "framework/sprites/FRadialWipeSprite.h"
#include "framework/sprites/FRepeatSprite.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/sprites/FWipeSprite.h"
#include "tests/framework/drawables/DrawableTest.h"

using SpriteKindsTest = DrawableTest;

TEST_F(SpriteKindsTest, ASliceSpriteKeepsItsBordersAtAnySize) {
    auto* panel = Vexlo::stage->AddNew<FSliceSprite>("Box", 100, 50, 4, 6, 8, 12);
    ASSERT_EQ(DrawnRects().size(), 9u);
    // The insets are top 4, right 6, bottom 8 and left 12, and the centre is drawn first: it
    // starts at -50 + 12 = -38 and is 100 - 18 = 82 wide.
    EXPECT_EQ(DrawnRects()[0], (Rect{-38, -17, 82, 38}));
    EXPECT_EQ(DrawnTexels()[0], (Rect{12, 8, 14, 20}));
    EXPECT_EQ(DrawnRects()[6], (Rect{44, 21, 6, 4}));

    panel->SetInsets(0, 12, -1, 12);
    panel->SetWidth(10);
    // Borders of 12 + 12 don't fit into 10. They keep their width and overlap, and cover the
    // centre, which runs backwards from 7 to -7. An inset of 0 or less has no slices.
    EXPECT_EQ(DrawnRects(), (Rects{{7, -25, -14, 50}, {-7, -25, 12, 50}, {-5, -25, 12, 50}}));

    panel->SetInsets(20, 0, 20, 0);
    panel->SetShouldRemoveCenterSlice(true);
    // The two insets of 20 exceed the element's 32 pixels, and both come out 32 - 20 = 12 high.
    EXPECT_EQ(DrawnRects(), (Rects{{-5, 13, 10, 12}, {-5, -25, 10, 12}}));
}

TEST_F(SpriteKindsTest, AWipeShowsWhatAllFourSidesShare) {
    auto* bar = Vexlo::stage->AddNew<FWipeSprite>("Box");
    bar->SetWipeLeftAmount(0.25f);
    bar->SetWipeTopAmount(0.5f);
    bar->SetWipeBottomAmount(7);
    EXPECT_EQ(DrawnRects(), (Rects{{-16, 0, 8, 16}}));
    EXPECT_EQ(DrawnTexels(), (Rects{{0, 16, 8, 16}}));
    bar->SetWipeRightAmount(0.5f);
    EXPECT_TRUE(DrawnRects().empty());
}

TEST_F(SpriteKindsTest, ARadialWipeCoversItsShareFromAnyAngle) {
    auto* pie = Vexlo::stage->AddNew<FRadialWipeSprite>("Box", true, 0, 0);
    for (const float angle : {0.0f, 10.0f, 45.0f, -100.0f}) {
        for (const float share : {0.0f, 0.25f, 0.75f, 1.0f}) {
            pie->SetBaseAngle(angle);
            pie->SetPercentage(share);
            pie->SetIsClockwise(!pie->isClockwise());
            const auto v = DrawnVertices();
            float area = 0;
            // Takes the first vertex of each triangle to be the sprite's middle at (270, 480), so
            // half the cross product of the other two is its area. In pixels the sprite is 32 * 3
            // = 96 wide.
            for (std::size_t i = 0; i < v.size(); i += 3)
                area += std::abs((v[i + 1].x - 270) * (v[i + 2].y - 480) - (v[i + 1].y - 480) * (v[i + 2].x - 270)) / 2;
            EXPECT_NEAR(area, share * 96 * 96, 1) << angle;
        }
    }
}

TEST_F(SpriteKindsTest, ARepeatSpriteTilesASingleImageOnly) {
    EXPECT_THROW(Make<FRepeatSprite>("Box", 10, 10), VexloException);
    resources.files["Image.png"] = platform::EncodePng({32, 32});
    Vexlo::atlasManager->LoadImage("Image");
    Vexlo::stage->AddNew<FRepeatSprite>("Image", 40, 10)->SetScrollX(8);
    EXPECT_EQ(DrawnTexels(), (Rects{{8, 0, 24, 10}, {0, 0, 16, 10}}));
}

TEST_F(SpriteKindsTest, AFlipbookKeepsTimeAndNeverHangs) {
    AddElement("1", 1, 1);
    AddElement("2", 1, 1);
    auto* book = Vexlo::stage->AddNew<FFlipbookSprite>(std::vector<std::string>{"Box", "1", "2"});
    const auto frameAfter = [&](float seconds) {
        RunFrames(1, seconds);
        return book->element()->name;
    };
    EXPECT_EQ(frameAfter(0.6f), "2");
    // Time left over from the last call must carry on: 0.16 s alone would not turn the page.
    EXPECT_EQ(frameAfter(0.16f), "Box");

    book->frameTime = 0;
    // With no frame time the book moves one page per update, rather than looping for ever.
    EXPECT_EQ(frameAfter(5), "1");
    book->shouldUseRandomFrames = true;
    for (int i = 0; i < 20; i++) {
        const std::string shown = book->element()->name;
        EXPECT_NE(frameAfter(1), shown);
    }
    // Random order is still on, and a single page leaves no other one to pick.
    book->SetFlipbookSprites({"2"});
    EXPECT_EQ(frameAfter(1), "2");
}

TEST_F(SpriteKindsTest, OnlyAChangeOfAtlasCostsADrawCall) {
    Vexlo::stage->AddNew<FSprite>(box);
    auto* panel = Vexlo::stage->AddNew<FSliceSprite>(box, 50, 50, 4, 4, 4, 4);
    Vexlo::stage->AddNew<FSprite>(Vexlo::whiteElement);
    RunFrames();
    EXPECT_EQ(vexlo->scene().drawCalls.size(), 2u);
    panel->MoveToFront();
    RunFrames();
    EXPECT_EQ(vexlo->scene().drawCalls.size(), 3u);
}
