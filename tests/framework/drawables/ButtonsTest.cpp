/*
 * Plays touches on buttons and compares the signals they send, written down as text. Watch
 * connects a button's signals to the shared string, and Drag sends one whole touch along y = 0 and
 * returns what was heard. Buttons are centred on the stage, so the x of a touch is also its
 * distance from their middle.
 */
#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"
#include "tests/framework/drawables/DrawableTest.h"

namespace {

class ButtonsTest : public DrawableTest {
protected:
    ButtonsTest() { down = AddElement("Down", 32, 32); }

    template <typename Button>
    Button* Watch(const std::string& name, Button* button) {
        button->SignalPress.Connect(button, [=, this] { heard += name + " press, "; });
        button->SignalRelease.Connect(button, [=, this] { heard += "release"; });
        button->SignalReleaseOutside.Connect(button, [=, this] { heard += "outside"; });
        RunFrames();
        return button;
    }

    std::string Drag(float fromX, float toX, TouchPhase end = TouchPhase::Ended) {
        Touch(TouchPhase::Began, fromX, 0);
        Touch(TouchPhase::Moved, toX, 0);
        Touch(end, toX, 0);
        // Empties the record as it is returned, so that one drag's signals don't show up in the
        // next.
        return std::exchange(heard, "");
    }

    FAtlasElement* down;
    std::string heard;
};

} // namespace

TEST_F(ButtonsTest, ASliceButtonForgivesThreePoints) {
    Watch("slice", Vexlo::stage->AddNew<FSliceButton>(60, 30, "Box", "Down"));
    EXPECT_EQ(Drag(0, 32), "slice press, release");
    EXPECT_EQ(Drag(0, 35), "slice press, outside");
    EXPECT_EQ(Drag(0, 1, TouchPhase::Canceled), "slice press, outside");
    // The slice button reaches to x = 30. The three extra points count for a touch that began
    // inside, not for a new one at 32.
    EXPECT_EQ(Drag(32, 0), "");
}

TEST_F(ButtonsTest, APlainButtonFollowsItsSpriteUnlessGivenAHitRect) {
    auto* button = Watch("plain", Vexlo::stage->AddNew<FButton>("Box", "Down"));
    button->sprite()->SetScale(2);
    EXPECT_EQ(Drag(30, 41), "plain press, release");
    EXPECT_EQ(Drag(30, 43), "plain press, outside");
    // The rect is in the button's own space: the sprite's scale of 2 would put it at 100 to 120,
    // and the touch at 55 would miss.
    button->SetHitRect({50, -5, 10, 10});
    EXPECT_EQ(Drag(0, 0), "");

    Touch(TouchPhase::Began, 55, 0);
    EXPECT_EQ(button->sprite()->element(), down);
    Touch(TouchPhase::Moved, 0, 0);
    EXPECT_EQ(button->sprite()->element(), box);
}

TEST_F(ButtonsTest, AButtonThatDeclinesLetsTheTouchThrough) {
    auto* back = Watch("back", Vexlo::stage->AddNew<FButton>("Box"));
    auto* holder = Vexlo::stage->AddNew<FContainer>();
    auto* front = Watch("front", holder->AddNew<FSliceButton>(60, 30, "Box", "Down", Color{1, 0, 0}));
    EXPECT_EQ(Drag(0, 0), "front press, release");

    // Hides the parent, not the button itself, which must decline all the same.
    holder->SetIsVisible(false);
    EXPECT_EQ(Drag(0, 0), "back press, release");
    holder->SetIsVisible(true);
    front->SetIsTouchable(false);
    EXPECT_EQ(Drag(0, 0), "back press, release");
    front->SetIsTouchable(true);
    front->SetIsEnabled(false);
    EXPECT_EQ(Drag(0, 0), "back press, release");
    EXPECT_NEAR(front->sprite()->color().r, 0.7f, 1e-5f);
    back->SetIsEnabled(false);
    EXPECT_EQ(Drag(0, 0), "");
}

TEST_F(ButtonsTest, LabelsStayCentredWhenTheAnchorMoves) {
    auto* button = Make<FSliceButton>(60, 30, "Box", "Down");
    const FLabel* label = button->AddLabelA("Mono", "A", 1, 4, Color::white);
    // Centres the label on x alone: (0.5 - 0) * 60 = 30, while y keeps its 4. SetAnchorY then
    // replaces that with (0.5 - 1) * 30 = -15.
    button->SetAnchorX(0);
    EXPECT_EQ(label->GetPosition(), (Vector2{30, 4}));
    button->SetAnchorY(1);
    EXPECT_EQ(label->GetPosition(), (Vector2{30, -15}));
}
