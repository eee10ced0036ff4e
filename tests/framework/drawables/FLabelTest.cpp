/*
 * Checks where a label puts its glyphs, using the small font that the fixture describes, and how
 * it reacts to new text and to bad fonts. Expected positions follow from that font's offsets,
 * advances and kerning.
 */
#include "framework/text/FLabel.h"

#include "framework/core/VexloException.h"
#include "tests/framework/drawables/DrawableTest.h"

using FLabelTest = DrawableTest;

TEST_F(FLabelTest, PlacesGlyphsByOffsetAdvanceAndKerningAndSkipsWhatItCannotDraw) {
    auto* label = Vexlo::stage->AddNew<FLabel>("Mono", "ABA ?\xff¬");
    label->SetAnchor(0, 1);
    // The label's left edge is the first glyph's, whose offset is 1. So B stands at 7 - 1 = 6, and
    // the second A at 7 + 9 - 1 + 1 - 1 = 15, where the later of the two kerning lines counts. The
    // space only advances by 3; the unknown characters take no room.
    EXPECT_EQ(DrawnRects(), (Rects{{0, -10, 6, 8}, {6, -8, 8, 8}, {15, -10, 6, 8}, {24, -4, 4, 4}}));
    EXPECT_EQ(DrawnTexels()[1], (Rect{8, 8, 8, 8}));
}

TEST_F(FLabelTest, AlignsEachLineAndAddsTheSpacingOfFontAndLabel) {
    Vexlo::atlasManager->LoadFont("Tight", "Box", "Mono", 0, -2, {.lineHeightOffset = -3});
    const auto* label = Vexlo::stage->AddNew<FLabel>("Tight", "BB\nA", FTextParams{1, 1});
    EXPECT_EQ(label->textRect(), (Rect{-9, -7, 18, 14}));
    // The letters step by 9 + 1 = 10 and the lines by 10 - 3 + 1 = 8. The A is centred by its own
    // width of 6.
    EXPECT_EQ(DrawnRects(), (Rects{{-9, -1, 8, 8}, {1, -1, 8, 8}, {-3, -11, 6, 8}}));
}

TEST_F(FLabelTest, FollowsItsTextFromNothingToManyLines) {
    auto* label = Vexlo::stage->AddNew<FLabel>("Mono", "");
    EXPECT_EQ(label->textRect(), (Rect{0, 5, 0, -10}));
    EXPECT_TRUE(DrawnRects().empty());

    int changes = 0;
    label->SignalTextChange.Connect(label, [&] { changes++; });
    std::string text;
    for (int i = 0; i < 30; i++)
        text += "\nA";
    label->SetText(text);
    label->SetText(text);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(DrawnRects().size(), 30u);
}

TEST_F(FLabelTest, SnapsToPixelsWhereverItStands) {
    auto* label = Vexlo::stage->AddNew<FLabel>("Mono", "\nB");
    label->SetPosition(0.4f, 0.1f);
    label->SetShouldSnapToPixels(true);
    // Unsnapped, the left edge would be at 270 + (0.4 - 4) * 3 = 259.2.
    EXPECT_NEAR(DrawnVertices()[0].x, 259, 1e-3f);
}

TEST_F(FLabelTest, RaisesForAMissingOrMalformedFont) {
    EXPECT_THAT([] { Make<FLabel>("Nope", ""); },
                testing::ThrowsMessage<VexloException>(testing::StrEq("Couldn't find font named 'Nope'")));
    const auto load = [] { Vexlo::atlasManager->LoadFont("Bad", "Box", "Bad", 0, 0); };
    EXPECT_THAT(load, testing::ThrowsMessage<VexloException>(testing::StrEq("Couldn't find font config file Bad")));
    for (const char* description : {"one line", "info\ncommon lineHeight=1", "info\nchar id=x"}) {
        resources.files["Bad.txt"] = description;
        EXPECT_THROW(load(), VexloException) << description;
    }
}
