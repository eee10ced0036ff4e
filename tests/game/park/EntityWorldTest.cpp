/*
 * Runs the park's figures and props in a small pen inside a started game and checks where they go,
 * what they show and what they pay. Most tests spawn entities into the shared area, switch its
 * mode, let game time pass with Wait or a played script, and then read the entities or the screen.
 * Modes reach the entities through the area, and their effects appear only once frames have run,
 * so the waits are part of the tests. The last test needs no game and drives the party lights
 * directly.
 */
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/Config.h"
#include "game/core/economy/CoinType.h"
#include "game/core/style/KJColors.h"
#include "game/park/crowd/Crowd.h"
#include "game/park/crowd/MooBubble.h"
#include "game/park/crowd/Tipper.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/ParkView.h"
#include "game/park/entities/PenBall.h"
#include "game/park/entities/TinyGroovaBallEntity.h"
#include "game/park/entities/TipCoinEntity.h"
#include "game/park/entities/WorkerEntity.h"
#include "game/park/party/PartyManager.h"
#include "game/park/props/EntranceCD.h"
#include "game/park/props/LampEntity.h"
#include "game/park/props/SpriteEntity.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

/// An empty pen of 160 by 160, laid over the park with its corner at (-80, -80) of the screen.
class EntityWorldTest : public PlayTest {
protected:
    void SetUp() override {
        SaveBuilder().TutorialsDone().Coins(0).Glim(0).Pens(5).Asleep().Write();
        Start();
        Wait(1.5);
        FContainer* world = ParkView::current->worldContainer;
        area = world->AddNew<EntityArea>();
        // The screen's origin is its centre, so a pen position is the screen position plus 80 on
        // both axes: a tap at (-40, 3) lands on (40, 83). Converting from global coordinates puts
        // the corner there wherever the park's container stands.
        area->SetPosition(world->GlobalToLocal({-80, -80}));
        area->bounds = {0, 0, 160, 160};
    }

    AnimalEntity* AddSheep(float x, float y) {
        return area->Spawn<AnimalEntity>(Core::animalPedia->GetAnimalWithSlug("sheep"), area, x, y);
    }

    static float DistanceTo(const Entity* entity, Vector2 point) { return (entity->GetPosition() - point).magnitude(); }

    EntityArea* area = nullptr;
};

TEST_F(EntityWorldTest, RectanglesBlockWithTheirEdgesFollowTheirPropAndGoByIdentity) {
    const BlockingRect first = area->AddBlockingRect(QVRect{10, 10, 10, 10});
    const BlockingRect twin = area->AddBlockingRect(*first);
    // Both rectangles have the same values, so only the handle tells them apart. Moving the first
    // one below shows that it is the one still in the area: had the wrong one gone, the point (20,
    // 20) would stay blocked.
    area->RemoveBlockingRect(twin);
    EXPECT_TRUE(area->CheckPointHit(20, 20));
    first->x = 30;
    EXPECT_FALSE(area->CheckPointHit(20, 20));
    // Outside the bounds counts as a hit, but the bounds' own edge at 160 is still free ground,
    // unlike the edge of a blocking rectangle.
    EXPECT_FALSE(area->CheckPointHit(160, 0));
    EXPECT_TRUE(area->CheckPointHit(160.1f, 0));

    auto* bin = area->Spawn<CollidableEntity>(EntranceCD::garbageCanCD, area, 80, 80);
    EXPECT_TRUE(area->CheckPointHit(85, 83));
    bin->x = 120;
    // The bin's rectangle follows it when the area updates, not when x is assigned, so a frame has
    // to pass before the old place is free.
    Wait(0.1);
    EXPECT_FALSE(area->CheckPointHit(85, 83));
    EXPECT_TRUE(area->CheckPointHit(125, 83));
    area->Destroy();
    EXPECT_FALSE(area->CheckPointHit(125, 83));
}

TEST_F(EntityWorldTest, DancersStayOnTheirSideOfAWallAndSleepersLieStillInTheirHats) {
    // The wall runs the full height of the pen between x = 40 and 60, so there is no way round it.
    area->AddBlockingRect(QVRect{40, 0, 20, 160});
    AnimalEntity* sheep = AddSheep(20, 80);
    sheep->SetHat(Core::hatter->allHatDatas[0]);
    area->GoToMode(VivarMode::Groova, 0);
    float travelled = 0;
    for (int i = 0; i < 200; i++) {
        const Vector2 before = sheep->GetPosition();
        Wait(0.1);
        travelled += DistanceTo(sheep, before);
        // The range is -1 to 41, which allows one point of overshoot at the pen's edge and at the
        // wall. It is checked at every step, because a sheep that crossed and came back would pass
        // a check made only at the end.
        ASSERT_NEAR(sheep->x, 20, 21);
    }
    // The distance is summed step by step over 20 seconds, so a sheep that stood still could not
    // pass the wall check unnoticed.
    EXPECT_GT(travelled, 200);

    area->GoToMode(VivarMode::Normal, PenMode::Sleeping, 0.5f);
    Wait(1);
    const Vector2 bed = sheep->GetPosition();
    // The finger is held at (20, 140) of the pen, on the sheep's own side of the wall, so the wall
    // is not what keeps it from coming.
    Play("down -60 60\nwait 10\nup");
    EXPECT_EQ(sheep->GetPosition(), bed);
    EXPECT_EQ(sheep->mainSprite->element(), sheep->animalData->smallSleepElement());
    // The body and the hat share a holder, with the hat as child 1. The holder must be back at
    // rotation 0 after the dance, or the hat's sleeping offset would be turned with it.
    const FContainer* holder = sheep->mainSprite->container();
    const auto* hat = static_cast<FSprite*>(holder->GetChildAt(1));
    EXPECT_EQ(holder->rotation(), 0);
    EXPECT_EQ(hat->GetPosition(), sheep->animalData->smallHatSleepPos);
    EXPECT_EQ(hat->color().ToRgba(), KJColors::SLEEP_TINT.ToRgba());
}

TEST_F(EntityWorldTest, OnlyWorkersFollowAFingerThroughAPopupAndAStrayWaitsToBeTapped) {
    AnimalEntity* sheep = AddSheep(20, 140);
    auto* worker = area->Spawn<WorkerEntity>(area, 20, 140, WorkerType::Construction);
    Core::popupManager->Show<AlertPopup>("Title", "Message", 140.0f, CanCancel::No);
    // Both start about 134 points from the finger at (140, 80) and get the same 25 seconds, so the
    // popup alone accounts for the sheep staying away.
    Play("wait 1\ndown 60 0\nwait 25\nup");
    EXPECT_LT(DistanceTo(worker, {140, 80}), 20);
    EXPECT_GT(DistanceTo(sheep, {140, 80}), 50);

    Press("Ok!");
    AnimalEntity* stray = AddSheep(20, 20);
    stray->MarkMissing(PenOf("sheep"));
    // With the popup closed the same sheep now comes, while the stray ignores the finger, and
    // holding it down elsewhere does not count as tapping the stray.
    Play("wait 1\ndown 60 0\nwait 15\nup");
    EXPECT_LT(DistanceTo(sheep, {140, 80}), 20);
    EXPECT_GT(DistanceTo(stray, {140, 80}), 50);
    EXPECT_FALSE(stray->hasBeenSpecialTapped());
    // The tap lands 5 points above the stray's position, and reads that position now because the
    // stray may have moved.
    Tap(stray->x - 80, stray->y - 75);
    EXPECT_TRUE(stray->hasBeenSpecialTapped());
}

TEST_F(EntityWorldTest, AnAnimalKicksTheBallAndABallWithNowhereToLandStaysAtRest) {
    auto* ball = area->Spawn<PenBall>(Core::toyManager->allToyDatas[0], area, 80, 80);
    AnimalEntity* sheep = AddSheep(60, 80);
    sheep->ball = ball;
    // The sheep kicks in its own time, so this waits up to 20 seconds and stops as soon as the
    // ball has left the ground.
    for (int i = 0; i < 200 && ball->IsResting(); i++)
        Wait(0.1);
    ASSERT_FALSE(ball->IsResting());
    // Without the sheep nobody can kick again, so the ball has come to rest before its place is
    // noted.
    area->RemoveEntity(sheep);
    Wait(3);

    const Vector2 landed = ball->GetPosition();
    EXPECT_NE(landed, (Vector2{80, 80}));
    // Blocking the whole pen leaves no spot to land on. The kick must then be dropped, rather than
    // send the ball into a wall or search for a place without end.
    area->AddBlockingRect(area->bounds);
    ball->Kick();
    Wait(0.2);
    EXPECT_TRUE(ball->IsResting());
    EXPECT_EQ(ball->GetPosition(), landed);
}

TEST_F(EntityWorldTest, ATipPaysOnceWhenTappedAndNothingWhenItExpires) {
    // The reference keeps the coin alive after the area has let go of it, so that Collect can be
    // called on it again below.
    const Ref<TipCoinEntity> tapped = area->Spawn<TipCoinEntity>(CoinType::Coin1000, area, 40, 90, 40, 80);
    area->Spawn<TipCoinEntity>(CoinType::Glim1, area, 80, 90, 80, 80);
    area->Spawn<TipCoinEntity>(CoinType::Coin25, area, 120, 90, 120, 80);
    area->Spawn<TipCoinEntity>(CoinType::Coin5, area, 140, 90, 140, 80);
    Play("wait 1\ntap -40 3\ntap -40 3\ntap 0 3");
    tapped->Collect();
    Wait(8.5);
    // The two tips nobody tapped are still there more than 9.5 seconds after they appeared, and
    // gone one second later.
    EXPECT_EQ(area->entities().size(), 2u);
    Wait(1);
    EXPECT_TRUE(area->entities().empty());
    // The first coin was tapped twice and collected once more by hand, yet pays its 1000 a single
    // time; the expired 25 and 5 add nothing.
    EXPECT_EQ(Core::playerData->coins, 1000);
    EXPECT_EQ(Core::playerData->glim, 1);
}

TEST_F(EntityWorldTest, BubblesEndWithTheirTimeTheirSpeakerOrTheirSpeakersSleep) {
    AnimalEntity* sheep = AddSheep(80, 80);
    area->GoToMode(VivarMode::Normal, PenMode::Sleeping, 0);
    MooBubble::Show(sheep, true, "SNORE", MooBubbleType::Animal);
    Wait(1);
    EXPECT_TRUE(Sees("SNORE"));
    // Waking the speaker cuts the bubble short: it has shown for only a second, while the next one
    // is still up after 2.9.
    area->GoToMode(VivarMode::Normal, 0);
    ExpectGone("SNORE", 0.4);

    MooBubble::Show(sheep, true, "FIRST", MooBubbleType::Animal);
    Wait(2.9);
    EXPECT_TRUE(Sees("FIRST"));
    ExpectGone("FIRST", 2.5);

    MooBubble::Show(sheep, false, "LAST", MooBubbleType::Animal);
    Expect("LAST");
    // The bubble has to go with its speaker at once, since it would otherwise go on following an
    // entity that has been destroyed.
    area->Destroy();
    ExpectGone("LAST", 0.05);
}

TEST_F(EntityWorldTest, ALongLineStaysOnTheScreenWhereverItsSpeakerStands) {
    for (const float x : {10.0f, 80.0f, 100.0f}) {
        // The position is part of the text so that each label can be found by itself while earlier
        // bubbles are still showing.
        const std::string line = fmt::format("A RATHER LONG REMARK FROM {}", x);
        MooBubble::Show(AddSheep(x, 80), x > 50, line, MooBubbleType::Animal);
        area->GoToMode(VivarMode::Normal, PenMode::Sleeping, 0);
        Wait(0.5);
        const drive::Seen label = Label(line);
        // The label's x is its centre, so its distance from the middle of the screen plus half its
        // width gives its outermost point.
        EXPECT_LE(std::abs(label.x) + label.w / 2, Config::HALF_WIDTH) << line;
    }
}

// A speaker who walks to an edge of the screen while speaking keeps the whole bubble on it, with its tail beside them:
// the bubble goes over to the side that has room.
TEST_F(EntityWorldTest, ABubbleStaysOnTheScreenAsItsSpeakerWalksToAnEdge) {
    AnimalEntity* sheep = AddSheep(80, 80);
    area->GoToMode(VivarMode::Normal, PenMode::Sleeping, 0);
    const std::string line = "DON'T LOOK DOWN";
    MooBubble::Show(sheep, true, line, MooBubbleType::Animal);
    Wait(0.5);
    struct Case {
        const char* name;
        float x;
        /// The bubble lies on the speaker's right.
        bool isOnRight;
    };
    // The pen's corner is at -80 of the screen, so the speaker stands 2 points inside an edge.
    constexpr Case cases[] = {{"the right edge", 158, false}, {"the left edge", 2, true}, {"the middle", 80, true}};
    for (const Case& place : cases) {
        SCOPED_TRACE(place.name);
        sheep->SetPosition(place.x, 80);
        // The speaker is moved directly, and the bubble catches up only when frames run.
        Frames(2);
        const drive::Seen label = Label(line);
        EXPECT_LE(std::abs(label.x) + label.w / 2, Config::HALF_WIDTH);
        // At the right edge the speaker is at 158 - 80 = 78 on the screen, so the label's right
        // end must lie below 78.
        const float speakerX = place.x - 80;
        if (place.isOnRight)
            EXPECT_GT(label.x - label.w / 2, speakerX);
        else
            EXPECT_LT(label.x + label.w / 2, speakerX);
    }
}

TEST_F(EntityWorldTest, ALampAddedDuringAPartyGlowsAndTakesItsGlowAlong) {
    const FContainer* glows = ParkView::current->groovaWorldContainer;
    // The party starts before the lamp exists, so the lamp has to take up the mode on being added
    // instead of waiting for a change.
    area->GoToMode(VivarMode::Groova, 0);
    auto* lamp = area->Spawn<LampEntity>(area, 80, 80);
    ASSERT_EQ(glows->GetChildCount(), 1);
    Core::playerData->partyLighting = PartyLightingType::Off;
    Wait(0.1);
    EXPECT_EQ(static_cast<FSprite*>(glows->GetChildAt(0))->color(), (Color{0, 0, 0, 0.3f}));
    // The glow hangs in the park's party container and not under the lamp, so removing the lamp
    // must take it out of there separately.
    area->RemoveEntity(lamp);
    EXPECT_EQ(glows->GetChildCount(), 0);
}

TEST_F(EntityWorldTest, EveryLookOfEveryFigureAndPropExistsInEveryMode) {
    for (const AnimalData* animal : Core::animalPedia->allAnimals) {
        area->Spawn<AnimalEntity>(animal, area, 80, 80);
        for (const CollidableData& scenery : animal->region->theme.collidables)
            area->AddEntity(MakeProp(scenery, area, 10, 10));
    }
    for (const auto& [name, decoration] : Core::decorator->collidables)
        area->AddEntity(MakeProp(decoration, area, 10, 10));
    // A kicked ball also goes through its flight, which a resting one would not show.
    for (const ToyData* toy : Core::toyManager->allToyDatas)
        area->Spawn<PenBall>(toy, area, 80, 80)->Kick();
    // A visitor is given no look by the caller, so a large number is spawned to cover them;
    // workers take the type values 0 to 3, 150 of each.
    for (int i = 0; i < 600; i++) {
        area->Spawn<VisitorEntity>(area, 80, 80);
        area->Spawn<WorkerEntity>(area, 80, 80, static_cast<WorkerType>(i % 4));
    }
    area->Spawn<TinyGroovaBallEntity>(area, 80, 80);
    area->Spawn<SpriteEntity>("Toys/ToyStand", "Extra/animal_shadow", area, 80, 80);

    for (const PenMode mode : {PenMode::Sleeping, PenMode::Groovaing, PenMode::Normal}) {
        // The party pen mode goes with the party mode of the park, and the other two with the
        // normal one. Normal comes last, so the figures also have to find their way back from the
        // party.
        area->GoToMode(mode == PenMode::Groovaing ? VivarMode::Groova : VivarMode::Normal, mode, 0);
        EXPECT_NO_THROW(Wait(0.3));
    }
}

TEST_F(EntityWorldTest, TheCrowdMakesUpItsShortfallOnFreeGroundAndGrowsWithThePark) {
    Crowd crowd(area);
    area->AddBlockingRect(QVRect{0, 0, 50, 160});
    // The whole rectangle of this group lies on blocked ground, so none of its three visitors can
    // be placed, but the crowd remembers that they are owed.
    crowd.AddVisitorGroup({{0, 0, 50, 24}, 3});
    EXPECT_TRUE(crowd.visitors().empty());
    crowd.AddVisitorGroup({{100, 0, 50, 24}, 5});
    // 5 of its own and the 3 still missing from the first group.
    EXPECT_EQ(crowd.visitors().size(), 8u);
    // Asking for more than there are does no harm. The flag decides: with true none of the eight
    // leave, with false they all do, and they leave the area as well as the crowd's list.
    crowd.RemoveVisitors(100, true);
    EXPECT_EQ(crowd.visitors().size(), 8u);
    crowd.RemoveVisitors(100, false);
    EXPECT_TRUE(area->entities().empty());

    Core::vivarData->penDatas[0]->count = Core::vivarData->GetMaxPossibleAnimalsInVivar() / 2;
    // The count is scaled when the group is made. The five pens of the save left 3 and 5 unchanged
    // above, while a park at least half full turns 5 into 7.
    EXPECT_EQ(VisitorGroup({}, 5).count, 7);
}

TEST_F(EntityWorldTest, VisitorsTipOnlyAfterTheFirstTripInFrontOfAnAwakeLotOfAnOpenPark) {
    Crowd crowd(area);
    crowd.AddVisitorGroup({{50, 30, 50, 10}, 1});
    const auto countTips = [&](Crowd::Venue venue) {
        venue.getSaying = [] { return "HELLO"; };
        const auto before = std::ssize(area->entities());
        // No game time passes between the calls, so no tip can expire and the growth in entities
        // equals the tips given. Speech itself adds no entity, as the zero counts below show.
        for (int i = 0; i < 200; i++)
            crowd.Speak(venue);
        return std::ssize(area->entities()) - before;
    };
    // Tips are random: slightly over half of 200 remarks bring one, and the margin of 25 absorbs
    // the spread.
    EXPECT_NEAR(countTips({}), 110, 25);
    EXPECT_EQ(countTips({.lotIndex = 1}), 0);
    EXPECT_EQ(countTips({.isPenAsleep = true}), 0);
    EXPECT_EQ(countTips({.canTakeTips = false}), 0);
    Core::playerData->tutorialAccounts.Set("FirstExplore", 0);
    EXPECT_EQ(countTips({}), 0);
}

TEST_F(EntityWorldTest, PremiumTipsGrowRarerWithEachPenOnceTheTutorialAllowsThem) {
    const auto premiumWeight = [] { return Core::tipper->coinStockpile().items.back().liveWeight; };
    // The weight falls from 8 by 7/84 for each pen: five pens give 8 - 35/84, about 7.58, and the
    // sixth brings it to 8 - 42/84 = 7.5.
    EXPECT_NEAR(premiumWeight(), 8 - 7 * 5 / 84.0f, 1e-4f);
    Core::vivarData->AddAnimalToVivar(Core::animalPedia->allAnimals[5]);
    EXPECT_NEAR(premiumWeight(), 7.5f, 1e-4f);
    Core::playerData->tutorialAccounts.Set("FiveAnimal", 0);
    // Adding an animal updates the weights by itself, but changing a tutorial account does not, so
    // they are recalculated here. With the account at 0 the last weight is a flat 8, whatever the
    // number of pens.
    Core::tipper->RecalculateTipWeights();
    EXPECT_EQ(premiumWeight(), 8);
}

TEST(PartyManagerTest, AStrobeAlternatesOnceAFrameHoweverLongAndAColourKeepsItsHue) {
    PartyManager lights;
    // Each update of 5 seconds flips the strobe once, however many flashes would fit into it, so a
    // slow frame still shows a change.
    for (const float expectedRed : {1.0f, 0.2f, 1.0f, 0.2f}) {
        lights.Update(PartyLightingType::Strobe, 5);
        EXPECT_NEAR(lights.currentColor().r, expectedRed, 1e-5f);
    }
    // A short step moves only part of the way: from 0.2 towards 1.0 it reaches the midpoint, 0.6.
    lights.Update(PartyLightingType::Strobe, 0.05f);
    EXPECT_NEAR(lights.currentColor().r, 0.6f, 1e-5f);

    const PartyLightingType* green = PartyLightingType::GetLightingTypeWithSlug("Green");
    // This first update leaves the strobe's colour behind and is not checked; the hue must hold
    // from then on while the colour goes on changing.
    lights.Update(green, 1);
    for (int i = 0; i < 20; i++) {
        lights.Update(green, 1);
        EXPECT_NEAR(QVColor::HSLFromColor(lights.currentColor()).h, green->hue(), 0.06f);
    }
}

} // namespace
