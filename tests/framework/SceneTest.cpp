/*
 * Drives the framework frame by frame through the `VexloTest` fixture and checks what its nodes
 * hear and where their corners are drawn. Most tests build nodes on `Vexlo::stage`, change them,
 * call `RunFrames` and then compare a string of letters or the points of `DrawnPoints`. Drawn
 * points follow a change only after a frame has run, while conversions such as `LocalToGlobal`
 * answer at once. Each quad gives four points, beginning at its top left corner, with y pointing
 * up.
 */
#include "framework/core/FDelayedCallback.h"
#include "framework/core/VexloException.h"
#include "framework/input/FTouchManager.h"
#include "framework/render/FFacetRenderLayer.h"
#include "framework/scene/FSortYContainer.h"
#include "framework/sprites/FSprite.h"
#include "tests/support/VexloTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Scene = VexloTest;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.001);
    EXPECT_NEAR(actual.y, expected.y, 0.001);
}

/// Takes every touch it is offered, and writes down what it hears.
struct Toucher : FNode, FSingleTouchableInterface, FSmartTouchableInterface {
    // The comma writes the letter down first and then returns true, which claims the touch.
    bool HandleSingleTouchBegan(const FTouch&) override { return heard += "B", true; }
    void HandleSingleTouchMoved(const FTouch&) override { heard += "M"; }
    void HandleSingleTouchEnded(const FTouch&) override { heard += "E"; }
    void HandleSingleTouchCanceled(const FTouch&) override { heard += "C"; }
    bool HandleSmartTouchBegan(int index, const FTouch&) override { return heard += std::to_string(index), true; }

    std::string heard;
};

TEST_F(Scene, TheScreenIsLoggedAndItsLevelIsPickedByMode) {
    EXPECT_THAT(log.lines,
                testing::IsSupersetOf({"Vexlo: Display scale is 3", "FScreen: Screen size in points is (180,320)",
                                       "FScreen: Origin is at (90,160)"}));
    using enum FResolutionLevelPickMode;
    // Both levels have the same ratio, 960 / 2 and 480 / 1, so each expected scale is the length
    // over 480: 600 gives 1.25, 1920 gives 4 and 240 gives 0.5. The lengths 1920 and 240 lie
    // outside the levels, where the mode finds none on its own side.
    const std::tuple<FResolutionLevelPickMode, int, float> cases[] = {{Upwards, 600, 1.25f},
                                                                      {Upwards, 1920, 4},
                                                                      {Downwards, 720, 1.5f},
                                                                      {Downwards, 240, 0.5f},
                                                                      {Closest, 720, 1.5f}};
    for (const auto& [mode, length, scale] : cases) {
        VexloParams params(true, false, false, false);
        params.AddResolutionLevel(960, 2, 2, "_2x");
        params.AddResolutionLevel(480, 1, 1, "");
        params.resolutionLevelPickMode = mode;
        const platform::Display device(100, length);
        const FScreen screen(params);
        EXPECT_FLOAT_EQ(Vexlo::displayScale, scale) << length;
        // The display is 100 wide and `length` high, yet the longer side becomes the width.
        EXPECT_EQ(screen.pixelWidth, length) << "only landscape is supported";
    }
}

TEST_F(Scene, AStoppedDelayedCallNeverRunsAndTheOthersKeepTheirOrder) {
    std::string ran;
    const auto note = [&](char letter) { return OneShot<>(Vexlo::stage, [&ran, letter] { ran += letter; }); };
    // Kept in a variable because the stop finds the waiting call by comparing actions, and the
    // record holds a copy of this one.
    const OneShot<> stoppedByAction = note('x');
    FDelayedCallback* stoppedByRecord = nullptr;
    FDelayedCallback* firstOfTwins = nullptr;
    // A negative delay is already due and runs in the first frame, ahead of those started after
    // it.
    vexlo->StartDelayedCallback(note('a'), -1);
    vexlo->StartDelayedCallback({Vexlo::stage,
                                 [&] {
                                     vexlo->StopDelayedCall(stoppedByAction);
                                     // Captured by reference: the pointer is still null when this
                                     // callback is handed over, and is set before the first frame
                                     // runs it.
                                     vexlo->StopDelayedCall(stoppedByRecord);
                                     // A record's own action, which stopping it empties, still stops its twin.
                                     vexlo->StopDelayedCall(firstOfTwins->func);
                                     // Started while the calls are being run, so it waits for a
                                     // later frame: the first check sees "ab", the second "abc".
                                     vexlo->StartDelayedCallback(note('c'), 0);
                                 }},
                                0);
    vexlo->StartDelayedCallback(stoppedByAction, 0);
    vexlo->StartDelayedCallback(note('b'), 0);
    stoppedByRecord = vexlo->StartDelayedCallback(note('y'), 0);
    // One action started twice makes two records that compare equal, and one stop by action has to
    // end both.
    const OneShot<> twin = note('z');
    firstOfTwins = vexlo->StartDelayedCallback(twin, 0);
    vexlo->StartDelayedCallback(twin, 0);
    RunFrames();
    EXPECT_EQ(ran, "ab");
    RunFrames(2);
    EXPECT_EQ(ran, "abc");
}

TEST_F(Scene, ListenersRunExactlyWhileTheirNodeIsOnAStage) {
    const Ref<FContainer> holder = Make<FContainer>();
    auto* node = holder->AddNew<FNode>();
    std::string heard;
    node->ListenForUpdate({node, [&] { heard += "?"; }});
    // Takes the place of the listener before it, which is why no "?" is ever heard.
    node->ListenForUpdate({node, [&] { heard += "u"; }});
    node->ListenForAddedOrRemoved({node, [&](bool wasAdded) { heard += wasAdded ? "+" : "-"; }});
    RunFrames();
    Vexlo::stage->AddChild(holder);
    RunFrames();
    // Moving to another container on the same stage counts as leaving and coming back: "-+". The
    // removal after it adds the last "-", and the frame that follows adds no "u".
    Vexlo::stage->AddChild(node);
    node->RemoveFromContainer();
    RunFrames();
    EXPECT_EQ(heard, "+u-+-");
    // A plain `FContainer` has no single touch handlers, so enabling touch on it throws.
    EXPECT_THROW(holder->EnableSingleTouch(), VexloException);
    // The holder is empty by now, as the node moved to the stage.
    EXPECT_THROW(holder->GetChildAt(0), std::out_of_range);
}

TEST_F(Scene, AHiddenNodeKeepsItsDepthListenersAndFacets) {
    auto* holder = Vexlo::stage->AddNew<FContainer>();
    auto* hidden = holder->AddNew<FSprite>(AddElement("a", 2, 2));
    Vexlo::stage->AddNew<FSprite>(Vexlo::whiteElement)->SetX(10);
    int updates = 0;
    hidden->ListenForUpdate({hidden, [&] { updates++; }});
    RunFrames();
    const int depth = hidden->depth();
    const std::size_t drawCalls = vexlo->scene().drawCalls.size();

    holder->SetIsVisible(false);
    RunFrames();
    // One update for each of the two frames: hiding does not stop them.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(hidden->depth(), depth);
    EXPECT_EQ(vexlo->scene().drawCalls.size(), drawCalls);
    const std::vector<Vector2> points = DrawnPoints();
    ASSERT_EQ(points.size(), 8u);
    // The hidden sprite keeps its four points, but they fall together, so opposite corners meet
    // and nothing shows. The other sprite's points still start at index 4: 16 wide and at x = 10,
    // its top left is 10 - 8 = 2 and 8.
    ExpectNear(points[0], points[2]);
    ExpectNear(points[4], {2, 8});

    holder->SetIsVisible(true);
    RunFrames();
    ExpectNear(DrawnPoints()[0], {-1, 1});
}

TEST_F(Scene, AYSortIsStableAndSurvivesBeingRemovedInTheSameRaise) {
    auto* remover = Vexlo::stage->AddNew<FNode>();
    const Ref<FSortYContainer> sorted = Make<FSortYContainer>();
    // The remover joined the stage before the container, so its callback comes first and takes the
    // container away while the raise is still going on. The `Ref` keeps the container alive for
    // the check.
    remover->ListenForAfterUpdate({sorted, &FNode::RemoveFromContainer});
    Vexlo::stage->AddChild(sorted);
    FNode* nodes[] = {sorted->AddNew<FNode>(), sorted->AddNew<FNode>(), sorted->AddNew<FNode>()};
    nodes[2]->SetY(5);
    RunFrames();
    // The higher y comes first, and the two nodes left at 0 keep the order in which they were
    // added.
    EXPECT_THAT(std::vector<FNode*>(sorted->children().begin(), sorted->children().end()),
                ElementsAre(nodes[2], nodes[0], nodes[1]));
}

TEST_F(Scene, WhatIsDrawnAgreesWithTheConversionsThroughPivotsAndAMovedStage) {
    auto* holder = Vexlo::stage->AddNew<FContainer>();
    auto* sprite = holder->AddNew<FSprite>(AddElement("a", 20, 10));
    sprite->SetX(30);
    holder->SetRotation(90);
    // A quarter turn is clockwise: 30 to the right of the holder becomes 30 below it.
    ExpectNear(sprite->LocalToGlobal({}), {0, -30});

    // Half of 20 by 10, so this is the corner that is drawn first. Turning and scaling around it
    // must leave it where it was, which the first drawn point then shows.
    const Vector2 topLeft{-10, 5};
    const Vector2 before = sprite->LocalToGlobal(topLeft);
    sprite->RotateAroundPointRelative(topLeft, 33);
    sprite->ScaleAroundPointAbsolute(topLeft, 2, 3);
    RunFrames();
    ExpectNear(DrawnPoints()[0], before);

    Vexlo::stage->SetScale(2);
    // Following moves the stage until the sprite's origin lies at the global origin, so the drawn
    // corner must convert back through the moved and scaled stage.
    Vexlo::stage->Follow(sprite, false, true);
    RunFrames(2);
    ExpectNear(sprite->LocalToGlobal({}), {});
    ExpectNear(sprite->GlobalToLocal(DrawnPoints()[0]), topLeft);

    holder->SetIsVisible(false);
    // The global origin was the sprite's own middle a moment ago. With the holder hidden it no
    // longer counts as inside, even before another frame runs.
    EXPECT_FALSE(sprite->textureRect().Contains(sprite->GlobalToLocal({})));
}

TEST_F(Scene, StagesDrawInOrderAndARemovedOneDrawsAgainWhenAddedAgain) {
    const Ref<FStage> extra = Make<FStage>("extra");
    auto* front = extra->AddNew<FSprite>(AddElement("a", 2, 2));
    auto* back = Vexlo::stage->AddNew<FSprite>(Vexlo::whiteElement);
    Vexlo::AddStage(extra);
    RunFrames();
    // A later stage lies far above an earlier one in depth, so no node of the first can come
    // between.
    EXPECT_GT(front->depth(), back->depth() + 9000);

    Vexlo::RemoveStage(extra);
    RunFrames();
    EXPECT_EQ(DrawnPoints().size(), 4u);
    Vexlo::AddStageAtIndex(extra, 0);
    RunFrames();
    ASSERT_EQ(DrawnPoints().size(), 8u);
    // At index 0 the extra stage is drawn first, so the list now begins with its sprite of 2 by 2.
    ExpectNear(DrawnPoints()[0], {-1, 1});
}

TEST_F(Scene, ALayerGrowsInTheMiddleOfARebuildAndShrinksAgain) {
    for (int i = 0; i < 100; i++)
        Vexlo::stage->AddNew<FSprite>(Vexlo::whiteElement)->SetX(static_cast<float>(i));
    RunFrames();
    Vexlo::stage->GetChildAt(0)->SetY(50);
    RunFrames();
    // Sprite 0 sits at (0, 50) and reaches 8 each way: (-8, 58). The last point is the bottom left
    // corner of sprite 99: 99 - 8 = 91.
    ExpectNear(DrawnPoints().front(), {-8, 58});
    ExpectNear(DrawnPoints().back(), {91, -8});

    FFacetRenderLayer layer(FFacetType::Quad, Vexlo::whiteElement->atlas, FShader::Basic);
    layer.GetNextFacetIndex(11);
    EXPECT_EQ(layer.maxFacetCount(), 20);
    // Brings the total to 99, well past the room for 20. The rebuild between `Open` and `Close`
    // then uses 10, and closing gives the spare room back.
    layer.GetNextFacetIndex(88);
    layer.Open();
    layer.GetNextFacetIndex(10);
    layer.Close();
    EXPECT_EQ(layer.maxFacetCount(), 20);
}

TEST_F(Scene, AFingerGoesToTheFrontmostTargetAndStaysWithIt) {
    using enum TouchPhase;
    // Added first, this one lies behind until `MoveToFront`. The `Ref` keeps it readable after it
    // leaves the stage.
    const Ref<Toucher> front = Vexlo::stage->AddNew<Toucher>();
    const Ref<Toucher> back = Vexlo::stage->AddNew<Toucher>();
    back->EnableSingleTouch();
    front->EnableSingleTouch();
    front->MoveToFront();
    RunFrames();
    FTouchSlot& slot = *Vexlo::touchManager->GetTouchSlot(0);

    Touch(Began, 0, 0);
    // A second finger reaches the same target as a smart touch with index 1, the "1" in the
    // expected text.
    input.touches.push_back({.fingerId = 7, .phase = Began});
    RunFrames();
    Touch(Moved, 1, 0);
    // Cancelling drops the target but not the finger: the next move is heard by nobody, and the
    // slot stays taken until the touch ends.
    slot.Cancel();
    Touch(Moved, 2, 0);
    EXPECT_TRUE(slot.doesHaveTouch && !slot.touchable());
    Touch(Ended, 2, 0);

    Touch(Began, 0, 0);
    front->RemoveFromContainer();
    Touch(Ended, 0, 0);
    // The closing "BE" is the second touch: its end still goes to `front`, although that has left
    // the stage.
    EXPECT_EQ(front->heard, "B1MCBE");

    Touch(Began, 0, 0);
    input.touches.clear();
    RunFrames();
    EXPECT_EQ(back->heard, "B") << "a finger that vanishes is dropped without a call";
    EXPECT_FALSE(slot.doesHaveTouch);
}

TEST_F(Scene, AnAtlasIsReadInFileOrderAndItsFaultsAreNamed) {
    const auto frame = [](const char* name, bool isRotated = false) {
        // A trimmed frame of 24 by 28 from a source of 32 by 32. The "y" is in quotes on purpose
        // of the check that a number given as text is read too.
        return fmt::format(R"("{}": {{"frame": {{"x": 0, "y": "0", "w": 24, "h": 28}}, "rotated": {}, "trimmed": true,
            "spriteSourceSize": {{"x": 4, "y": 2, "w": 24, "h": 28}}, "sourceSize": {{"w": 32, "h": 32}}}})",
                           name, isRotated);
    };
    const auto load = [&](const std::string& name, const std::string& table) {
        resources.files[name + ".png"] = platform::EncodePng({96, 112});
        resources.files[name + ".json"] = table;
        Vexlo::atlasManager->LoadAtlas(name);
    };
    load("a", R"({"frames": {)" + frame("UI/FooBar.png") + "," + frame("UI/Foo2.x.png") + "}}");
    auto* sprite = Vexlo::stage->AddNew<FSprite>("UI/Foo2.x");
    // The texture is 96 by 112, so the frame is 24 / 96 = 28 / 112 = 0.25 each way. It lies at the
    // top, and v counts from the bottom: 1 - 0.25 = 0.75.
    EXPECT_EQ(sprite->element()->uvRect, (Rect{0, 0.75f, 0.25f, 0.25f}));
    // Measured from the middle of the untrimmed source: 4 - 16 = -12 across, and 16 - 2 - 28 = -14
    // for the bottom edge.
    EXPECT_EQ(sprite->localRect(), (Rect{-12, -14, 24, 28}));

    // Both names in the table begin with "UI/Foo", and the hint gives the later one.
    EXPECT_THAT([] { Make<FSprite>("UI/Foo.png"); },
                ThrowsMessage<VexloException>(HasSubstr("Did you mean 'UI/Foo2.x'?")));
    EXPECT_THAT([] { Vexlo::atlasManager->LoadAtlas("none"); },
                ThrowsMessage<VexloException>(HasSubstr("texture from: none")));
    EXPECT_THAT([&] { load("b", "[]"); }, ThrowsMessage<VexloException>(HasSubstr("not a proper JSON file")));
    // Clashes with atlas "a", where ".png" was cut from the same name.
    EXPECT_THAT([&] { load("c", R"({"frames": {)" + frame("UI/FooBar") + "}}"); },
                ThrowsMessage<VexloException>(HasSubstr("Duplicate")));
    EXPECT_THROW(load("d", R"({"frames": {)" + frame("turned", true) + "}}"), NotSupportedException);

    RunFrames();
    Vexlo::atlasManager->UnloadAtlas("a");
    RunFrames();
    // The sprite is still on the stage, but with its atlas gone it draws nothing.
    EXPECT_TRUE(DrawnPoints().empty());
    EXPECT_FALSE(Vexlo::atlasManager->DoesContainElementWithName("UI/FooBar"));
}

} // namespace
