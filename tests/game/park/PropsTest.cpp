/*
 * Runs the game from a prepared save and checks how props of the park react. The fixture's tests
 * open the park first, because Open makes the area that the other helpers add to; then they place
 * a prop near the middle of the screen, or use one the park already shows, and tap it, wait, or
 * count frames. Results are read from texts on the screen, the active lot, reported events, or the
 * sprites of the prop itself. The last test needs no game and steps a spring by hand.
 */
#include "framework/atlas/FAtlasElement.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/park/party/PartyManager.h"
#include "game/park/props/CityLights.h"
#include "game/park/props/Trophies.h"
#include "game/park/props/ZigzagCar.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/toasts/GroovaBall.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/ui/toasts/VivarHeader.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PropsTest : public PlayTest {
protected:
    /// Opens the park, and lays an empty area over it whose origin is the middle of the screen.
    void Open(SaveBuilder& save) {
        save.TutorialsDone().Write();
        Start();
        Wait(1.5);
        area = park().worldContainer->AddNew<EntityArea>();
        // Tap counts from the middle of the screen too, so an entity at (0, 0) of the area lies
        // under Tap(0, 0), whatever the park's own offset was when the area was placed.
        area->SetPosition(park().worldContainer->GlobalToLocal({0, 0}));
    }

    CollidableEntity* AddProp(const CollidableData& description) {
        CollidableEntity* prop = MakeProp(description, area, 0, 0);
        area->AddEntity(prop);
        return prop;
    }

    static VivarSection& park() { return *VivarSection::instance; }

    // The cast is unchecked: index must name a child of the holder that really is an FSprite.
    static const FSprite* PartOf(const CollidableEntity* prop, int index) {
        return static_cast<const FSprite*>(prop->holder->GetChildAt(index));
    }

    EntityArea* area = nullptr;
};

TEST_F(PropsTest, TheToyStandOfAnEmptyParkSendsThePlayerAway) {
    Open(SaveBuilder().Edit([] { Core::playerData->areToysUnlocked = true; }));
    TapSprite("Toys/ToyStand");
    Expect("No Animals");
    EXPECT_FALSE(Sees("The Ball Shop"));
}

TEST_F(PropsTest, TheSpaceCoinSignCountsToTheBalanceAndOpensTheStoreUnlessProtected) {
    Open(SaveBuilder().SpaceCoins(7).ProtectedMode().Edit([] { Core::questManager->canQuest = true; }));
    park().GoToLot(park().launchPadIndex, true);
    Expect("7" + KJFonts::SPACECOIN_WITH_SPACE, 0.1);
    Core::playerData->spaceCoins = 2007;
    // One frame after the balance jumps from 7 to 2007 the sign reads 207, having covered 200 of
    // the 2000; the full figure, with its thousands comma, follows later.
    Frames(1);
    EXPECT_TRUE(Sees("207" + KJFonts::SPACECOIN_WITH_SPACE));
    Expect("2,007" + KJFonts::SPACECOIN_WITH_SPACE);

    TapSprite("Region/LaunchPad/moon_sign");
    Expect("Protected Mode is On");
    Press("Ok!");
    Wait(1);
    EXPECT_FALSE(Core::panelManager->currentPanel());

    // Clearing this flag is what lifts Protected Mode, so the same tap that just led to the popup
    // now has to open the store.
    Core::settingsData->toddlerModeOn = false;
    TapSprite("Region/LaunchPad/moon_sign");
    Wait(1);
    EXPECT_EQ(Core::panelManager->currentPanelType(), PanelType::Store);
}

TEST_F(PropsTest, AGardenStatueLeadsToItsPenIfThereIsOne) {
    Open(SaveBuilder().Pen("sheep"));
    const auto tapStatueOf = [&](std::string_view slug) {
        area->Destroy();
        area->Spawn<TrophyEntity>(Core::animalPedia->GetAnimalWithSlug(slug), &TrophyType::Gold, false, area, 0, 0);
        Frames(1);
        Tap(0, 10);
    };
    // The pig comes first because the save has a pen for the sheep alone: the park must still be
    // at the entrance after this tap, which could not be checked once the sheep's tap has moved
    // it.
    tapStatueOf("pig");
    EXPECT_EQ(park().activeLotIndex(), park().entranceIndex);
    tapStatueOf("sheep");
    EXPECT_TRUE(park().CheckIfPenIsActiveLot(PenOf("sheep")));
}

TEST_F(PropsTest, TheZigzagCarAnswersATapButNotOneOnAPopupAboveIt) {
    Open(SaveBuilder().Pens(0));
    area->AddNew<ZigzagCar>();
    Core::popupManager->Show<AlertPopup>("Title", "Message", 140.0f, CanCancel::No);
    Wait(1);
    Events();
    // This tap lands where both the popup and the car are. Pressing "Ok!" afterwards also needs
    // the popup to have stayed open.
    Tap(0, 0);
    Press("Ok!");
    Wait(1);
    Tap(25, 0);
    // Covers two taps at once: the one that the popup had to swallow, and the one 25 to the side,
    // which has to miss the car.
    EXPECT_THAT(Reported("analytics", "name"), IsEmpty());
    Tap(0, 0);
    EXPECT_THAT(Reported("analytics", "name"), Contains("CrossPromo"));
}

TEST_F(PropsTest, ATrafficLightGoesRoundAtItsOwnPaceAndComesBackFromAParty) {
    Open(SaveBuilder().Pens(0));
    const CollidableEntity* light = AddProp({.type = CollidableDataType::StopLight});
    const auto litBulbs = [&] {
        std::vector<int> lit;
        for (int i = 0; i < 3; i++) {
            // A bulb counts as lit when its red or its green is at full strength, exactly 1; a
            // dimmed bulb stays below that in both.
            if (const Color color = PartOf(light, i)->color(); std::max(color.r, color.g) == 1)
                lit.push_back(i);
        }
        return lit;
    };
    // Steps frame by frame until the set of lit bulbs changes and returns how many frames that
    // took. It gives up at 300, where the expectation below fails because the old bulb is still
    // lit. After bulb 2 comes bulb 0, as (2 + 1) % 3 = 0.
    const auto framesUntilNextBulb = [&] {
        const int before = litBulbs().at(0);
        int frames = 0;
        for (; frames < 300 && litBulbs() == std::vector{before}; frames++)
            Frames(1);
        EXPECT_THAT(litBulbs(), ElementsAre((before + 1) % 3));
        return frames;
    };
    // The light has just been added, so this first count spans a whole phase and can serve as the
    // measure for the later ones. Any pace from 59 to 181 frames passes, but each further phase
    // must match it to within one frame.
    const int pace = framesUntilNextBulb();
    EXPECT_NEAR(pace, 120, 61);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(framesUntilNextBulb(), pace, 1);

    // Leaves the light partway through a phase. The full pace expected after the party then shows
    // that the light begins a new phase on its return, instead of finishing the 30 frames it had
    // already spent.
    Frames(30);
    area->GoToMode(VivarMode::Groova, 0);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(PartOf(light, i)->color().ToRgba(), Core::partyManager->currentColor().ToRgba());
    Wait(4);
    area->GoToMode(VivarMode::Normal, 0);
    EXPECT_NEAR(framesUntilNextBulb(), pace, 1);
}

TEST_F(PropsTest, ADecorationHoldsItsFirstPictureTwiceAsLongAndOneWithLooksAnimatesOnlyItsLight) {
    Open(SaveBuilder().Pens(0));
    const std::string stem = "Region/Entrance/fountain/fountain_";
    const std::vector<std::string> names{stem + "0", stem + "1", stem + "2"};
    CollidableData description;
    description.spritePath = names[0];
    description.flipbookSprites = description.lightFlipbookSprites = names;
    description.flipbookFrames = {0, 1, 2};
    description.lightFlipbookFrames = {2, 1};
    description.type = CollidableDataType::Special;
    const CollidableEntity* animated = AddProp(description);
    description.type = CollidableDataType::RandomFrame;
    const CollidableEntity* varied = AddProp(description);

    std::string body, look, light;
    // Moves the samples to the middle of the quarter-second pictures, at 0.125, 0.375, 0.625 and
    // so on, so that a small timing error cannot pick the neighbouring picture.
    Wait(0.125);
    for (int i = 0; i < 6; i++, Wait(0.25)) {
        body += animated->mainSprite->element()->name.back();
        look += varied->mainSprite->element()->name.back();
        light += PartOf(varied, 1)->element()->name.back();
    }
    // Picture 0 fills the first two samples, 1 and 2 take one each, and the next round gives 0 a
    // single sample. The light's order {2, 1} likewise starts with a doubled 2. The last character
    // of a sprite's name is its picture number.
    EXPECT_EQ(body, "001201");
    EXPECT_EQ(light, "221212");
    // Which picture was drawn is random, so the test asks only that all six samples agree.
    EXPECT_EQ(look, std::string(6, look[0]));
}

TEST_F(PropsTest, TheMirrorBallTrailsAScrollSwingsPastAndSettles) {
    Open(SaveBuilder().Pens(1).Party(1h));
    const GroovaBall* ball = Core::toastManager->header->groovaBall;
    ASSERT_TRUE(ball);
    // How far the ball hangs to the right of its mount.
    const auto lean = [&] { return ball->LocalToGlobal({0, -25}).x - ball->LocalToGlobal({}).x; };
    EXPECT_NEAR(lean(), 0, 0.01f);

    park().GoToLot(park().entranceIndex + 1, false);
    Wait(0.3);
    EXPECT_GT(std::abs(lean()), 10);
    const float trail = lean();
    // The product turns negative once the ball is on the other side of its mount: with a trail of
    // 12, a lean of -0.1 gives -1.2 and ends the wait.
    EXPECT_TRUE(WaitUntil([&] { return lean() * trail < -1; }));
    Wait(5);
    EXPECT_NEAR(lean(), 0, 0.01f);
    EXPECT_NEAR(park().springX(), -park().scrollX(), 0.01f);
}

TEST(LagSpringTest, ASteadyTiltHoldsTheWeightAside) {
    LagSpring spring;
    for (int i = 0; i < 600; i++)
        spring.Follow(-320, 0.6f);
    // Under a constant tilt of 0.6 the spring does not come to rest on its target of -320 but 50
    // beyond it.
    EXPECT_NEAR(spring.x(), -370, 0.01f);
}

} // namespace
