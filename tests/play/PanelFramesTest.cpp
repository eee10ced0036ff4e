// The dark frames of the hat, decoration and toy panels, as a player sees them.

#include "game/core/records/PlayerData.h"
#include "game/park/VivarSection.h"
#include "tests/play/PlayTest.h"
#include "tests/play/Shades.h"
#include "tests/support/SaveBuilder.h"

namespace {

using namespace testing;
using namespace shades;

/// The frame's size, by which it is known among the wells; a width of 0 is the panel's full width.
struct Frame {
    Vector2 size;
    /// The text that stands on it, if any.
    std::string_view caption;
};

struct Screen {
    std::string_view name;
    /// What a player taps, from the park, to open it.
    void (*open)(PlayTest&);
    std::vector<Frame> frames;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

/// The rim of a well, where its inner shadow lies.
constexpr float RIM = 4;
/// How far the sheet is looked at above a frame.
constexpr float SHEET_BAND = 3;
/// Half the height of a caption's letters.
constexpr float HALF_LETTER = 3;

void OpenFromPen(PlayTest& game, std::string_view button) {
    VivarSection::instance->GoToPen(PenOf("sheep"));
    game.Wait(1);
    game.Tap("×3");
    game.Press(button);
    game.Wait(1);
}

const Screen SCREENS[] = {
    {"Hats", [](PlayTest& game) { OpenFromPen(game, "Hats"); }, {{{0, 40}, "AVAILABLE HATS (DRAG TO ANIMAL)"}}},
    {"Decor",
     [](PlayTest& game) { OpenFromPen(game, "Decor"); },
     {{{0, 40}, "AVAILABLE DECOR (DRAG BELOW)"}, {{68, 60}, ""}}},
    {"Toys",
     [](PlayTest& game) {
         VivarSection::instance->GoToLot(VivarSection::instance->entranceIndex, true);
         game.Wait(1);
         game.TapSprite("Toys/ToyStand");
         game.Expect("The Ball Shop");
         game.Wait(1);
     },
     {{{0, 46}, ""}}},
};

class PanelFramesTest : public PlayTest, public WithParamInterface<std::tuple<Screen, std::pair<int, int>>> {
protected:
    PanelFramesTest() {
        machine.pixelWidth = std::get<1>(GetParam()).first;
        machine.pixelHeight = std::get<1>(GetParam()).second;
    }

    /// A pen of three sheep with nothing in it, in a park whose toys are unlocked.
    void Open() {
        SaveBuilder()
            .TutorialsDone()
            .Pen("sheep", 3)
            .Pen("cow", 4)
            .Asleep()
            .Edit([] { Core::playerData->areToysUnlocked = true; })
            .Write();
        Start();
        Wait(1);
        std::get<0>(GetParam()).open(*this);
    }
};

TEST_P(PanelFramesTest, EachFrameIsDarkerThanTheSheetAndItsCaptionStandsOutFromIt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const drive::View view = Look();
    const platform::Image picture = Picture();
    const auto sheet = std::ranges::find_if(view.sprites, [](const drive::Seen& sprite) {
        return sprite.name.ends_with("ConfigBG") && sprite.w > Config::WIDTH;
    });
    ASSERT_NE(sheet, view.sprites.end());

    for (const Frame& expected : std::get<0>(GetParam()).frames) {
        const Vector2 size{expected.size.x > 0 ? expected.size.x : Config::WIDTH + 10, expected.size.y};
        SCOPED_TRACE(fmt::format("the frame of {} by {}", size.x, size.y));
        const auto frame = std::ranges::find_if(view.sprites, [&](const drive::Seen& sprite) {
            return sprite.name == "UI/Rounded2_InnerShadow_Dark" && Vector2{sprite.w, sprite.h} == size;
        });
        ASSERT_NE(frame, view.sprites.end());

        // The frame's own pixels are those inside its rim that nothing covers, and the sheet's a band just above it.
        const Rect box = frame->bounds();
        const Shade inside = ShadeOf(view, frame, picture, Inside(box, RIM));
        const Shade above = ShadeOf(view, sheet, picture, {box.xMin(), box.yMax(), box.width, SHEET_BAND});
        ASSERT_GT(inside.pixels, 100u);
        ASSERT_GT(above.pixels, 100u);
        EXPECT_LT(inside.median, above.median) << "A dark frame on the panel's sheet";

        if (expected.caption.empty())
            continue;
        // Light letters on the dark frame: the caption's lightest pixel is its ink, unless the frame is lighter still.
        const drive::Seen* caption = view.FindLabel(expected.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(box.Contains(caption->center()));
        const double ink =
            LightestIn(picture, {caption->bounds().xMin(), caption->y - HALF_LETTER, caption->w, 2 * HALF_LETTER});
        EXPECT_GT(ink, inside.median);
        EXPECT_GT(Contrast(ink, inside.median), 2) << ink << " over " << inside.median;
    }
}

using Pixels = std::pair<int, int>;

std::string NameOf(const TestParamInfo<std::tuple<Screen, Pixels>>& info) {
    const auto& [screen, size] = info.param;
    return fmt::format("{}At{}x{}", screen.name, size.first, size.second);
}

// A small phone, and a tall one.
INSTANTIATE_TEST_SUITE_P(Screens, PanelFramesTest,
                         Combine(ValuesIn(SCREENS), Values(Pixels{540, 960}, Pixels{1080, 2340})), NameOf);

} // namespace
