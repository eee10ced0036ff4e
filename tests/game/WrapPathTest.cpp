/*
 * Checks how WrapPath splits a path over the lines of a label. The fixture loads two atlases and
 * then the fonts before it makes the label, and both tests go through Wrap, which lays a path out,
 * reads the lines back and measures them one by one. The same label does the wrapping and the
 * measuring, so after Wrap it holds the last line and not the path.
 */
#include "framework/atlas/FAtlas.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/WrapWords.h"
#include "tests/support/VexloTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

constexpr float WIDTH = 128;
constexpr std::size_t MAX_LINES = 4;

class WrapPathTest : public VexloTest {
protected:
    WrapPathTest() {
        Vexlo::atlasManager->LoadAtlas("Atlases/MainAtlas");
        Vexlo::atlasManager->LoadAtlas("Atlases/TrophyAtlas");
        KJFonts::Load();
        label = Make<DualLabel>(KJFonts::SMALL, "");
    }

    std::vector<std::string> Wrap(const std::string& path) {
        label->SetText(path);
        WrapPath(label, WIDTH, MAX_LINES);
        std::vector<std::string> lines;
        // The lines are copied into strings because the loop below gives the label new text, which
        // views into the old text might not survive.
        for (const std::string_view line : Split(label->text(), '\n'))
            lines.emplace_back(line);
        for (const std::string& line : lines) {
            label->SetText(line);
            EXPECT_LE(label->textWidth(), WIDTH) << line;
        }
        return lines;
    }

    Ref<DualLabel> label;
};

// A path breaks after a slash, and the folders stay whole on their lines.
TEST_F(WrapPathTest, APathBreaksAfterASlash) {
    const std::string path = "/home/a-player-with-a-long-name/.local/share/groovavivar/groovavivar.png";
    const std::vector<std::string> lines = Wrap(path);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), path);
    for (std::size_t i = 0; i + 1 < lines.size(); i++)
        EXPECT_TRUE(lines[i].ends_with('/')) << lines[i];
    EXPECT_EQ(lines.back(), "groovavivar.png");
}

// Only a name wider than a whole line is broken inside; of a path too long for the lines, the end is kept.
TEST_F(WrapPathTest, OnlyANameWiderThanALineBreaksInsideAndTheEndOfALongPathIsKept) {
    // A line and a half.
    std::string name;
    // Letters are added until the name measures at least 192, one and a half times 128, so it
    // overflows a line whatever the width of a letter.
    for (label->SetText(name); label->textWidth() < WIDTH * 1.5f; label->SetText(name))
        name += 'w';
    const std::vector<std::string> lines = Wrap("/tmp/" + name + "/x.png");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "/tmp/");
    EXPECT_TRUE(lines.back().ends_with("w/x.png")) << "what is left of the name takes the file along";
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), "/tmp/" + name + "/x.png");

    // Twelve folders come to 194 characters, too long for four lines, so "..." takes the first
    // line and the file name the last.
    std::string deep;
    for (int i = 0; i < 12; i++)
        deep += fmt::format("/folder-number-{}", i);
    const std::vector<std::string> kept = Wrap(deep + "/groovavivar.png");
    EXPECT_EQ(kept.size(), MAX_LINES);
    EXPECT_EQ(kept.front(), "...");
    EXPECT_EQ(kept.back(), "groovavivar.png");
}

} // namespace
