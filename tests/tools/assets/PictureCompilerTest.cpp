/*
 * Writes small picture sources into a temporary folder, loads and compiles them, and compares the
 * results as letters, such as "RG./B.." for two rows. The fixture's Load adds a palette, two parts
 * and a font to the source under test, and Spell turns pictures back into letters. The tests go
 * from single operations through loops and patterns to output files and error messages. The last
 * one compiles the repository's own pictures instead.
 */
#include "tests/support/TemporaryFolder.h"
#include "tools/assets/Files.h"
#include "tools/assets/pictures/output/Compiler.h"
#include "tools/assets/pictures/output/Scenes.h"
#include "tools/assets/pictures/source/Interpreter.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace assets {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Pixels are looked up by exact value, alpha included, so a blend that is off by one in a channel
// is spelled '?' and fails the comparison.
const std::map<char, Rgba> COLOURS = {{'.', CLEAR},
                                      {'R', {255, 0, 0, 255}},
                                      {'G', {0, 255, 0, 255}},
                                      {'B', {0, 0, 255, 255}},
                                      {'W', {255, 255, 255, 255}}};

/// The picture in the letters of COLOURS, with "/" between its rows.
std::string Spell(const Image& image) {
    std::string text;
    for (std::size_t i = 0; i < image.pixels.size(); i++) {
        if (i > 0 && i % image.width == 0)
            text += '/';
        const auto letter = std::ranges::find_if(COLOURS, [&](auto entry) { return entry.second == image.pixels[i]; });
        text += letter == COLOURS.end() ? '?' : letter->first;
    }
    return text;
}

std::string Sheep(const std::string& awakeHat, const std::string& asleepHat) {
    return fmt::format("sprite Region/Farm/animals/sheep = blank 4 2 R\n{}\n"
                       "sprite Region/Farm/animals_sleep/sheep = blank 4 1 R\n{}\n"
                       "sprite Region/Farm/animals_big/sheep = _dot\n"
                       "sprite Region/Farm/animals_big_sleep/sheep = _dot\n",
                       awakeHat, asleepHat);
}

class PictureCompilerTest : public testing::Test {
protected:
    /// The source starts at line 2 of "a.px", and the parts it may use come from a file that is read after it.
    Library Load(const std::string& source) {
        WriteFile(folder.path() / "palette.inc",
                  "colour R ff0000\ncolour G 00ff00\ncolour B 0000ff\ncolour W ffffffff\n");
        WriteFile(folder.path() / "a.px", "include palette.inc\n" + source);
        WriteFile(folder.path() / "z/parts.px", "include ../palette.inc\nsprite _base\nRG.\nB..\n\nsprite _dot\nW\n"
                                                "font Test\nline 9\ntop 1\nspace 1 0\nkern -1 L L\n"
                                                "glyphs L {\nW. W\nWW .\nend\n");
        return LoadLibrary({folder.path()});
    }

    TemporaryFolder folder;
};

TEST_F(PictureCompilerTest, OperationsDrawWhatTheySay) {
    // Recolour swaps its pairs at once: with R to G and G to R, "RG." becomes "GRW", where one
    // pair after the other would give "RRW". Slice repeats the middle: column G fills three
    // columns, and the lower row fills two. A rect of "." clears what it covers and so cuts two
    // pixels out of the ellipse, while half-opaque green blends with the red below it to 7f8000.
    const std::pair<const char*, const char*> cases[] = {
        {"_base | mirror", ".GR/..B"},
        {"_base | flip", "B../RG."},
        {"_base | rotate 90", "BR/.G/.."},
        {"_base | recolour R G G R . W", "GRW/BWW"},
        {"_base | ramp R G W", "GW./R.."},
        {"_base | tint ffff00 | shrink | crop 0 0 2 1", "RG"},
        {"_base | silhouette W | bevel G B", "GG./B.."},
        {"_base | shift 1 1", ".../.RG"},
        {"_base | shadow W 1 0", "RGW/BW."},
        {"_dot | outline R", ".R./RWR/.R."},
        {"_base | overlay _dot right-1 top", "RW./B.."},
        {"_base | underlay _dot 0 0 | underlay _dot centre bottom", "RG./BW."},
        {"_base | mask _dot 1 0", ".G./..."},
        {"_base | erase _dot 1 0", "R../B.."},
        {"_base | tile 5 3", "RG.RG/B..B./RG.RG"},
        {"_base | slice 5 3 1 1 1 0", "RGGG./B..../B...."},
        {"_dot | scale 2 | pad 1 0 0 1", ".WW/.WW/..."},
        {"_dot | canvas 3 2 centre bottom", ".../.W."},
        {"blank 4 4 | ellipse 0 0 4 4 R | rect 1 1 2 1 .", ".RR./R..R/RRRR/.RR."},
        {"blank 1 1 R | rect 0 0 1 1 G@50 | recolour 7f8000 W", "W"},
        {"text Test R \"LL L\"", "R.R....R./RRRR...RR"},
    };
    for (const auto& [recipe, expected] : cases) {
        EXPECT_EQ(Spell(Load(std::string("sprite it = ") + recipe).Picture("it")), expected) << recipe;
    }
}

TEST_F(PictureCompilerTest, FamiliesComeFromLoopsTemplatesAndPatterns) {
    // The range includes both its ends, so i runs from 0 to 3 and the chips are 10, 20, 30 and 40.
    // The index into the three tones wraps around: i = 3 takes R again for chip 40. The template's
    // X has the colour set just before each use.
    const Library library = Load(R"(
        each name in Chips/*            # sees sprites that are defined further down
          sprite Copies/{name} = Chips/{name} | mirror
        end
        let tones R G \
                  B
        template chip name
          sprite Chips/{name}
          XW
        end
        for i in 0..3
          colour X {tones[i]}
          use chip {(i+1)*10}
        end)");
    std::vector<std::string> copies;
    for (const Match& match : library.Find("Cop**"))
        copies.push_back(match.name + Spell(library.Picture(match.name)));
    EXPECT_THAT(copies, testing::ElementsAre("Copies/10WR", "Copies/20WG", "Copies/30WB", "Copies/40WR"));
    // A single star stops at a slash, so it cannot reach "Copies/10", while the double star above
    // can.
    EXPECT_THAT(library.Find("Cop*"), testing::IsEmpty());
}

TEST_F(PictureCompilerTest, FramesArePackedExtrudedAndDescribed) {
    // The atlas line applies to the sprites after it, so Whole and Cut stay in the main atlas. The
    // sixty trophies run from 1 by 60 to 60 by 1.
    const Library library = Load("sprite Whole = _base\nsprite Cut trimmed = _base | pad 2 1 0 0\n"
                                 "image Images/Own = _base\natlas TrophyAtlas\n"
                                 "for i in 1..60\nsprite Many{i} = blank {i} {61-i} R\nend");
    const OutputFiles files = CompilePictures(library);
    EXPECT_EQ(Spell(*platform::DecodePng(files.at("Images/Own.png"))), "RG./B..");

    const auto packed = [&](const std::string& atlas) {
        const Image texture = *platform::DecodePng(files.at("Atlases/" + atlas + ".png"));
        const json table = json::parse(files.at("Atlases/" + atlas + ".json"));
        std::map<std::string, std::string> frames;
        for (const auto& [name, entry] : table["frames"].items()) {
            const json& box = entry["frame"];
            const int x = box["x"], y = box["y"], width = box["w"], height = box["h"];
            // The frame is read with one more pixel on every side, where the packer must have
            // repeated the sprite's edge. Whole is 3 by 2 and so spells as 5 by 4, with "RG." as
            // "RRG..".
            frames[name] = Spell(Crop(texture, {x - 1, y - 1, width + 2, height + 2}));
        }
        return frames;
    };
    const auto main = packed("MainAtlas");
    EXPECT_EQ(main.size(), 3u) << "two sprites and the font's sheet";
    EXPECT_EQ(main.at("Whole.png"), "RRG../RRG../BB.../BB...");
    EXPECT_EQ(main.at("Cut.png"), "RRGG/RRGG/BB../BB..");
    const json cut = json::parse(files.at("Atlases/MainAtlas.json"))["frames"]["Cut.png"];
    // Padding makes Cut 5 by 3. Trimming drops the padding and also the clear right column of
    // _base, which leaves 2 by 2 at (2, 1).
    EXPECT_EQ(cut["spriteSourceSize"], R"({"x":2,"y":1,"w":2,"h":2})"_json);
    EXPECT_EQ(cut["sourceSize"], R"({"w":5,"h":3})"_json);

    const auto trophies = packed("TrophyAtlas");
    EXPECT_EQ(trophies.size(), 60u);
    // The trophies are solid red, so a clear pixel means a misplaced box or an edge that was not
    // repeated.
    for (const auto& [name, pixels] : trophies)
        EXPECT_EQ(pixels.find('.'), pixels.npos) << name;
}

TEST_F(PictureCompilerTest, HatAnchorsAreTabledAndPlaceTheHatsCentre) {
    const Library library =
        Load(Sheep("hat -1.5 4.5", "hat 0.5 3.5") + "sprite Region/Farm/animals/sheep_1 = _dot\nsprite Cap = _dot");
    EXPECT_EQ(json::parse(CompilePictures(library).at("Data/HatAnchors.json")),
              R"({"sheep":{"awake":[-1.5,4.5],"asleep":[0.5,3.5]}})"_json);
    // Awake, the variation in the same place, then asleep.
    const Image worn = CollectHatExhibits(library, {"sheep"}, {"Cap"}).at(0).picture;
    // Anchors come in steps of 0.5, so the exhibit has two pixels to a texel, and every second one
    // is read here. The awake sheep is 4 wide with its centre at 2, so the anchor (-1.5, 4.5) puts
    // the hat's centre at 0.5, in the first pixel of the top of five rows.
    const Image halved = Generate(worn.width / 2, worn.height / 2, [&](int x, int y) { return worn.At(2 * x, 2 * y); });
    EXPECT_EQ(Spell(halved), "W....W....../...........W/............/RRRR......../RRRR...W.RRR");
}

TEST_F(PictureCompilerTest, BadSourcesFailAtTheirLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"sprite a\nRR\nR", "4: error: the row 'R' is 1 wide"},
        {"sprite a\nRQ", "3: error: 'Q' is not a colour"},
        {"sprite a\n\nRR", "2: error: 'a' needs either rows or '='"},
        {"colour X ff00", "2: error: 'ff00' is not a colour"},
        {"sprit a", "2: error: unexpected 'sprit'"},
        {"sprite a = _dot\nsprite a = _dot", "3: error: 'a' is already defined"},
        {"sprite a = _dot\n| overlay b 0 0", "3: error: there is no sprite 'b'"},
        {"sprite a = b\nsprite b = a", "3: error: 'a' is made of itself"},
        {"sprite _unused = _dot | blur", "2: error: there is no operation 'blur'"},
        {"sprite a = _dot | tile 0 4", "2: error: '0' is not a whole number from 1"},
        {"sprite a = _base | slice 9 9 1", "2: error: the insets leave no middle"},
        {"sprite a = text Test R x", "2: error: Test has no glyph U+0078"},
        {"atlas Other\nsprite a = _dot", "3: error: the atlas 'Other'"},
        {"for i in 1 2\nsprite a{i} = _dot", "2: error: this 'for' has no 'end'"},
        {"for a b in 1 2 3\nend", "2: error: 1 values for the 2 names"},
        {"for i in 1\nend\nsprite a{i} = _dot", "4: error: there is no variable 'i'"},
        {"let a {1/0}", "2: error: division by zero"},
        {"template t\nuse t\nend\nuse t", "3: error: a template or file uses itself"},
        {"include gone.inc", "2: error: there is no file"},
        {"sprite Region/Farm/animals_big/pig = _dot", "2: error: pig lacks the figure 'Region/Farm/animals/pig'"},
        {"sprite Region/Farm/animals_big/pig = _dot\nsprite a = Region/Farm/animals/pig | mirror",
         "2: error: pig lacks the figure 'Region/Farm/animals/pig'"},
        {Sheep("hat -3 6", ""), "4: error: 'Region/Farm/animals_sleep/sheep' has no hat anchor"},
        {Sheep("hat -3.25 6", "hat -3 4"), "3: error: a hat anchor is a multiple of 0.5"},
        {Sheep("hat 0 6", "hat 0 4"), "3: error: the hat anchor is out of bounds"},
        {Sheep("hat -3 12", "hat -3 9.5"), "5: error: the hat anchor is out of bounds"},
        {Sheep("hat -3 6", "hat -3 6.5"), "5: error: the hat anchor is higher asleep"},
    };
    for (const auto& badCase : cases) {
        // Loading and compiling both run inside the checked call, so it does not matter which of
        // them finds the fault, as long as it arrives as a SourceError with its place in a.px.
        EXPECT_THAT([&] { CompilePictures(Load(badCase.first)); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(std::string("a.px:") + badCase.second)));
    }
}

// A menu that is given the game's icon at the size it asks for shows it unsmoothed: each size is the same 32 px art in
// whole pixels, the largest as the window has it.
TEST(GameIconTest, EachSizeIsTheArtInWholePixels) {
    const OutputFiles files =
        CompilePictures(LoadLibrary({std::filesystem::path(VIVAR_SOURCE_DIR) / "assets/pictures"}));
    // A missing file gives an empty result, so the assertions below have to come before either
    // picture is dereferenced.
    const auto icon = [&](int size) {
        const auto file = files.find(fmt::format("Desktop/hicolor/{0}x{0}/apps/groovavivar.png", size));
        return file == files.end() ? std::nullopt : platform::DecodePng(file->second);
    };
    const auto art = icon(32);
    ASSERT_TRUE(art && art->width == 32 && art->height == 32);
    for (const int size : {64, 128, 256}) {
        const auto scaled = icon(size);
        ASSERT_TRUE(scaled && scaled->width == size && scaled->height == size) << size;
        // Counting first gives one failure for a bad size instead of up to 65,536. At size 128,
        // pixels 0 to 3 belong to art pixel 0, and 127 belongs to 31.
        int strayPixels = 0;
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++)
                strayPixels += scaled->At(x, y) != art->At(x * 32 / size, y * 32 / size);
        }
        EXPECT_EQ(strayPixels, 0) << size;
    }
    EXPECT_EQ(files.at("Images/AppIcon.png"), files.at("Desktop/hicolor/256x256/apps/groovavivar.png"));
}

} // namespace
} // namespace assets
