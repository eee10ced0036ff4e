/*
 * Checks the game's fonts against the real atlases: which characters they have, where their ink
 * lies and how wide long texts come out. The fixture loads the atlases and fonts for each test.
 * Ink is found by pairing the drawn position of a glyph with the pixels of its texture.
 */
#include "game/core/style/KJFonts.h"

#include "framework/atlas/FAtlas.h"
#include "framework/text/FFont.h"
#include "framework/text/FLabel.h"
#include "tests/support/VexloTest.h"

namespace {

using namespace KJFonts;

class KJFontsTest : public VexloTest {
protected:
    KJFontsTest() {
        // The atlases come first because the fonts take their glyphs from them.
        Vexlo::atlasManager->LoadAtlas("Atlases/MainAtlas");
        Vexlo::atlasManager->LoadAtlas("Atlases/TrophyAtlas");
        Load();
    }

    /// The lowest and highest y of the pixels that a label of this text shows.
    std::pair<float, float> InkSpan(const std::string& font, const std::string& text) {
        // Labels of earlier calls would add their own points to those drawn.
        Vexlo::stage->RemoveAllChildren();
        Vexlo::stage->AddNew<FLabel>(font, text);
        RunFrames();
        const float firstRowTop = std::ranges::max(DrawnPoints(), {}, &Vector2::y).y;
        // Only the first character is measured, so the text should be a single one.
        const FAtlasElement glyph = *Make<FLabel>(font, "")->font().GetElementForChar(text[0]);
        const platform::Image texture = *platform::DecodePng(*resources.Read(glyph.atlas->name() + ".png"));
        const int left = std::lround(glyph.uvRect.x * texture.width);
        // Texture coordinates count up from the bottom but image rows count down from the top,
        // hence the flip.
        const int top = std::lround((1 - glyph.uvRect.yMax()) * texture.height);
        std::vector<float> inkTops;
        for (int y = 0; y < glyph.sourceSize.y; y++) {
            for (int x = 0; x < glyph.sourceSize.x; x++) {
                if (texture.At(left + x, top + y).a)
                    inkTops.push_back(firstRowTop - y);
            }
        }
        // Entries are the top edges of inked rows, highest first, so the lowest row needs one more
        // pixel to reach its bottom edge. With the first row at 3.5 and ink in rows 1 to 5, the
        // span is -2.5 to 2.5.
        return {inkTops.at(inkTops.size() - 1) - 1, inkTops.at(0)};
    }

    const std::vector<std::string> fonts{TINY, GARDEN_TINY, SMALL, SMALL_BOLD, SMALL_NARROW, MEDIUM, MEDIUM_BOLD};
};

TEST_F(KJFontsTest, EveryFontHasAsciiAndTheSigns) {
    std::u32string characters = U"\u00AC\u00BA\u0089\u00D7\u00A0\u0080";
    for (char32_t character = ' '; character <= '~'; character++)
        characters += character;
    for (const std::string& name : fonts) {
        const auto label = Make<FLabel>(name, "");
        for (const char32_t character : characters) {
            EXPECT_TRUE(label->font().GetElementForChar(character)) << name << " lacks " << int(character);
        }
        EXPECT_EQ(label->font().element()->atlas->name(),
                  name == GARDEN_TINY ? "Atlases/TrophyAtlas" : "Atlases/MainAtlas");
    }
}

TEST_F(KJFontsTest, CapitalsAreCentredAndLinesDoNotTouch) {
    for (const std::string& name : fonts) {
        const auto [baseline, top] = InkSpan(name, "H");
        EXPECT_NEAR(top, name == MEDIUM || name == MEDIUM_BOLD ? 3.5f : 2.5f, 0.01f) << name;
        EXPECT_NEAR(baseline, -top, 0.01f) << name;
        // The height that a second line adds is the distance between lines.
        const float lineStep =
            Make<FLabel>(name, "H\nH")->textRect().height - Make<FLabel>(name, "H")->textRect().height;
        for (const char* tailed : {"g", "j", "p", "q", "y", "Q", ","}) {
            // The next line's capitals reach up to top - lineStep, and a tail must end more than
            // half a unit above that.
            EXPECT_GT(InkSpan(name, tailed).first, top - lineStep + 0.5f) << name << " " << tailed;
        }
    }
}

TEST_F(KJFontsTest, TheLongestTextsFitTheirBoxes) {
    constexpr float BORDER = 3;
    // The border is taken off both sides, leaving 144 of 150.
    EXPECT_LE(Make<FLabel>(MEDIUM, "connection and try again later.")->textRect().width, 150 - 2 * BORDER);
    EXPECT_LE(Make<FLabel>(MEDIUM_BOLD, "GROOVAGLIM are very useful,")->textRect().width, 146 - 2 * BORDER);
    EXPECT_LE(Make<FLabel>(SMALL_NARROW, "SEWER TURTLE")->textRect().width, 50 - 2);
}

} // namespace
