/*
 * Turns the mouse wheel over the store, the park and a strip of hats, and checks that what lies
 * under the pointer moves while nothing is pressed and nothing behind it scrolls. Turn sends the
 * notches and waits for the movement to end; the tests then read the panel's offset, the lot at
 * rest or the first hat in view.
 */
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/LotData.h"
#include "game/ui/panels/Panel.h"
#include "game/ui/panels/PanelManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

/// Without gardens or space lots: office 0, helipad 1, entrance 2, pens from 3.
constexpr int ENTRANCE = 2;
/// On the lots, and on their control bars.
constexpr Vector2 ON_LOTS{0, 40};
constexpr Vector2 ON_BARS{0, -110};

class WheelTest : public PlayTest {
protected:
    static VivarSection& park() { return *VivarSection::instance; }

    /// Notches one at a time, a frame apart, as a hand turns a wheel.
    void Turn(Vector2 at, int notchesUp, float notchesRight = 0) {
        // Sideways notches go along with each upright one. With none upright the loop sends
        // nothing, so the line after it sends them once.
        for (int i = 0; i < std::abs(notchesUp); i++)
            Wheel(at.x, at.y, notchesUp > 0 ? 1.0f : -1.0f, notchesRight);
        if (notchesUp == 0)
            Wheel(at.x, at.y, 0, notchesRight);
        Wait(1);
    }

    /// The lot that the view has come to rest on.
    int RestingLot() {
        const float scrollX = park().scrollX();
        // The view must stand exactly at the active lot's left edge; a stop between two lots fails
        // here.
        EXPECT_FLOAT_EQ(scrollX, LotLeft(park().activeLotIndex()));
        return park().activeLotIndex();
    }
};

TEST_F(WheelTest, TheStoreScrollsANotchARowAndNoButtonUnderThePointerIsPressed) {
    const std::string pack = "BUY STARTER PACK!";
    UseSettings("stand_ins.purchases = 'succeed'");
    SaveBuilder().TutorialsDone().Pen("sheep").Glim(0).Write();
    Start();
    Wait(1);
    const int lot = park().activeLotIndex();
    KJUtils::ShowStore();
    Wait(1);

    const auto scroll = [] { return Core::panelManager->currentPanel()->innerContainer->y(); };
    const drive::Seen button = Label(pack);
    Turn(button.center(), -6);
    // Six notches of 36 units, 216 in all.
    EXPECT_NEAR(scroll(), 6 * 36, 0.5f);
    EXPECT_FALSE(Sees("Contacting Server..."));
    EXPECT_EQ(Core::playerData->glim, 0);
    EXPECT_EQ(park().activeLotIndex(), lot) << "the park behind the store stays";

    // Up, no further than the top.
    Turn(button.center(), 20);
    // 20 notches would be 720 units, far more than the 216 to go back.
    EXPECT_EQ(scroll(), 0);
    EXPECT_FLOAT_EQ(Label(pack).y, button.y);

    // A turn while a finger is down is lost: the finger has the list.
    Down(button.x, button.y);
    Turn(button.center(), -3);
    EXPECT_EQ(scroll(), 0);
    // The finger has not moved and the list has stayed still, so lifting it is an ordinary press
    // of the button.
    Up();
    Expect("Contacting Server...");
}

TEST_F(WheelTest, TheParkGoesALotANotchAndComesToRestOnIt) {
    SaveBuilder().TutorialsDone().Pens(4).Write();
    Start();
    Wait(2);
    park().GoToLot(ENTRANCE, true);
    Frames(1);

    struct Case {
        const char* name;
        Vector2 at;
        int notchesUp;
        float notchesRight;
        int lot;
    };
    // Each case starts where the one before it ended, so their order matters: the lots are 3, 5,
    // 4, 5, 0, 0 and 1. The 20 notches overshoot the first lot, yet two halves then reach lot 1,
    // so the surplus is not kept. The first half is, through the second that Turn waits.
    const Case cases[] = {
        {"down goes on along the strip", ON_LOTS, -1, 0, ENTRANCE + 1},
        {"over the control bars too", ON_BARS, -2, 0, ENTRANCE + 3},
        {"up comes back", ON_LOTS, 1, 0, ENTRANCE + 2},
        {"to the right", ON_LOTS, 0, 1, ENTRANCE + 3},
        {"no further than the first lot", ON_LOTS, 20, 0, 0},
        {"half notches add up", ON_LOTS, 0, 0.5f, 0},
        {"to a whole one", ON_LOTS, 0, 0.5f, 1},
    };
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.name);
        Turn(turn.at, turn.notchesUp, turn.notchesRight);
        EXPECT_EQ(RestingLot(), turn.lot);
    }
}

TEST_F(WheelTest, EitherWayOfTheWheelMovesAStripOfHatsInsteadOfWhatHoldsIt) {
    SaveBuilder().TutorialsDone().Pen("sheep", 3).Write();
    Start();
    VivarSection::instance->GoToPen(PenOf("sheep"));
    Wait(1);
    Tap("×3");
    Press("Hats");
    Wait(1);
    // Gives a Seen without a name when no hat is in view.
    const auto firstChip = [this] {
        const std::vector<drive::Seen> sprites = Look().sprites;
        const auto chip =
            std::ranges::find_if(sprites, [](const drive::Seen& sprite) { return sprite.name.starts_with("Hats/"); });
        return chip == sprites.end() ? drive::Seen() : *chip;
    };
    const drive::Seen before = firstChip();
    // Without a chip to start from, the comparisons below would prove nothing.
    ASSERT_FALSE(before.name.empty());

    Turn({0, 104}, -2);
    const drive::Seen after = firstChip();
    EXPECT_NE(after.name, before.name) << "the strip moved on by two chips";
    // Sideways this time, as one event of two notches; it has to undo the two upright ones
    // exactly.
    Turn({0, 104}, 0, -2);
    EXPECT_EQ(firstChip().name, before.name);
    EXPECT_FLOAT_EQ(firstChip().x, before.x);
}

} // namespace
