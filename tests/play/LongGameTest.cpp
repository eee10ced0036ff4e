/*
 * Plays the late game: gardens, animal requests at the holding pen, the time machine and the
 * rewind. The fixture writes a save, starts the game and moves to the lot under test; the tests
 * then press buttons and compare labels and sprites with the entities and the Core state behind
 * them. Requests and held animals are put into the quest manager after the start, because they go
 * into the live Core objects.
 */
#include "game/catalogue/TrophyType.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/quests/QuestManager.h"
#include "game/park/VivarSection.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/TinyGroovaBallEntity.h"
#include "game/park/lots/EnclosedLot.h"
#include "game/park/props/Trophies.h"
#include "game/ui/popups/PopupManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using namespace testing;

// Turns a number of regions into a number of pens for SaveBuilder::Pens: ten regions take 70 pens.
constexpr int PENS_PER_REGION = 7;
constexpr int FIRST_GARDEN = 1;

AnimalData* Animal(std::string_view slug) {
    return Core::animalPedia->GetAnimalWithSlug(slug);
}

// Adds to the manager's list directly, without waiting for its timer. Repeated slugs stay separate
// entries, so {"sheep", "sheep"} asks for two sheep.
void AddQuest(std::string_view owner, int reward, std::initializer_list<std::string_view> animals) {
    Quest* quest = Core::questManager->quests.emplace_back(Make<Quest>());
    quest->owner = QuestOwner::WithSlug(owner);
    quest->rewardSpaceCoins = reward;
    // Fills neededAnimals in the order given, one pointer per slug.
    std::ranges::transform(animals, std::back_inserter(quest->neededAnimals), Animal);
}

class LongGameTest : public PlayTest {
protected:
    static VivarSection* park() { return VivarSection::instance; }

    void GoTo(int lotIndex) {
        park()->GoToLot(lotIndex, true);
        Wait(0.5);
    }

    void StartAtMachine(int readyRegions, int rewinds = 0) {
        SaveBuilder().TutorialsDone().Rewinds(rewinds).Pens(readyRegions * PENS_PER_REGION, 10).Write();
        Start();
        GoTo(park()->timeMachineIndex);
    }

    /// No request arrives but those that `stock` adds.
    void StartAtHoldingPen(const std::function<void()>& stock) {
        SaveBuilder().TutorialsDone().SpaceCoins(5).Pens(16, 25).Write();
        Start();
        // Pushed far off before stock runs, so that the timer cannot add a request during the
        // test.
        Core::questManager->timeUntilAddQuest = 1000;
        stock();
        // Follows stock, so that the park takes in the new animals and requests before the view
        // moves to the pen.
        park()->Refresh();
        GoTo(park()->holdingPenIndex);
    }

    // A refused animal ends this helper at once, but the fatal assertion leaves only Hold and not
    // the test that called it.
    static void Hold(const AnimalData* animal, int count) {
        for (int i = 0; i < count; i++)
            ASSERT_TRUE(Core::questManager->HoldAnimal(animal));
    }

    /// Of the lot in view.
    template <typename Kind>
    static std::vector<Kind*> Entities() {
        std::vector<Kind*> found;
        // Reads the lot as an EnclosedLot, so call it only after GoTo has reached a lot of that
        // kind.
        for (Entity* entity : park()->GetLot<EnclosedLot>(park()->activeLotIndex())->entityArea->entities()) {
            if (auto* ofKind = dynamic_cast<Kind*>(entity))
                found.push_back(ofKind);
        }
        return found;
    }

    auto CountSprites(std::string_view namePrefix) {
        return std::ranges::count_if(Look().sprites,
                                     [&](const drive::Seen& s) { return s.name.starts_with(namePrefix); });
    }
};

TEST_F(LongGameTest, AGardenShowsEarnedTrophiesAndTheWayToTheOthers) {
    // Ten freed sheep earn a bronze trophy, while the pigs, 25 in the pen and none freed, get a
    // pedestal. The other four of the six Farm kinds show dirt piles.
    SaveBuilder().TutorialsDone().Pen("sheep", 3).Freed("sheep", 10).Pen("pig", 25).Write();
    Start();
    GoTo(FIRST_GARDEN);
    EXPECT_THAT(
        Entities<TrophyEntity>(),
        UnorderedElementsAre(
            AllOf(Field(&TrophyEntity::animal, Animal("sheep")), Field(&TrophyEntity::trophy, &TrophyType::Bronze)),
            AllOf(Field(&TrophyEntity::animal, Animal("pig")), Field(&TrophyEntity::trophy, &TrophyType::Pedestal))));
    EXPECT_EQ(CountSprites("Garden/DirtPile"), 4);

    Press("FREEDOM\nPROGRESS");
    Press("Info");
    // The Info popup takes the place of the progress popup, which has to come back after the Ok.
    ExpectGone(" Freedom Progress");
    Press("Ok!");
    Expect(" Freedom Progress");
    EXPECT_THAT(Texts(), AllOf(Contains(StartsWith(" (")).Times(6), IsSupersetOf({" (BRONZE)", " (PEDESTAL)"})));
    Press("Close");
    Wait(1);
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(LongGameTest, AGardensShareButtonFollowsProtectedMode) {
    // The bar is built with the mode on, so the button must wake when it goes off and sleep again when it comes back.
    SaveBuilder().TutorialsDone().Pen("pig", 25).ProtectedMode().Write();
    Start();
    GoTo(FIRST_GARDEN);
    for (const bool isProtected : {true, false, true}) {
        SCOPED_TRACE(isProtected);
        Core::settingsData->toddlerModeOn = isProtected;
        Press("SHARE");
        if (isProtected) {
            Expect("Protected Mode is On");
            Press("Ok!");
            Wait(1);
            // Also holds on the third pass, after a share was made on the second: Reported gives
            // only what has come in since it was last asked.
            EXPECT_THAT(Reported("share", "message"), IsEmpty());
        } else {
            EXPECT_THAT(Reported("share", "message"),
                        ElementsAre(HasSubstr("Check out my Farm trophies in Groova Vivar!")));
            EXPECT_FALSE(Sees("Protected Mode is On"));
            Press("Close");
            Wait(1);
        }
    }
}

TEST_F(LongGameTest, SendingARequestPaysAndTakesItsAnimalsFromTheOthers) {
    // The pen holds 3 sheep and 1 pig, enough for Venus or for Mars but not for both, and no yeti
    // for Moon. That is why two of the three requests offer "SEND!".
    StartAtHoldingPen([] {
        Hold(Animal("sheep"), 3);
        Hold(Animal("pig"), 1);
        AddQuest("Venus", 9, {"sheep", "sheep"});
        AddQuest("Moon", 7, {"yeti"});
        AddQuest("Mars", 25, {"sheep", "sheep", "pig"});
    });
    EXPECT_THAT(Texts(), IsSupersetOf({"4", "3 AVAILABLE"}));
    Press("Space reQuests");
    Wait(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"Mars WANTS Farm ANIMALS", "2/2", "1/1", "Moon WANTS a Yeti", "0/1"}));
    EXPECT_THAT(Texts(), Contains("SEND!").Times(2));

    Press("SEND!");
    // The 5 coins of the save plus the 25 of Mars; sending to Venus would have given 14. Mars
    // takes two sheep and the pig, which leaves one sheep, so Venus drops to "1/2" and nothing can
    // be sent.
    EXPECT_EQ(Core::playerData->spaceCoins, 30);
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"Venus WANTS Sheep", "1/2", "2 AVAILABLE"}), Not(Contains("SEND!"))));
    EXPECT_THAT(Entities<AnimalEntity>(),
                ElementsAre(AllOf(Field(&AnimalEntity::animalData, Animal("sheep")),
                                  Property(&AnimalEntity::hatData, Core::hatter->spaceHelmet))));
}

TEST_F(LongGameTest, ACrowdedPenShowsSomeAndItsStripStaysPutWhenARequestArrives) {
    StartAtHoldingPen([] {
        for (int i = 0; i < 10; i++)
            Hold(Core::animalPedia->allAnimals[i], 4);
    });
    // Ten kinds of four make 40 held animals. The lot draws only 35 of them, but the label still
    // gives the full 40.
    EXPECT_THAT(Entities<AnimalEntity>(), SizeIs(35));
    EXPECT_THAT(Texts(), IsSupersetOf({"40", "NONE AVAILABLE"}));

    Press("Space reQuests");
    Expect("No reQuests available.\n\nCheck back soon!");
    Wait(1);
    const std::string count = "\u00D7"
                              "4";
    const float stripY = Label(count).y;
    // Drags left at the height of the count labels, far enough to bring the strip to its end.
    Drag(70, stripY, -80, stripY, 0.3);
    Wait(2);
    const float lastPlotX = Label(count).x;
    EXPECT_NEAR(lastPlotX, Config::HALF_WIDTH - 15, 1);

    // Lets a request arrive while the popup is open. The list has to refresh without scrolling the
    // strip back, hence the comparison with lastPlotX.
    Core::questManager->timeUntilAddQuest = 0;
    ExpectGone("No reQuests available.\n\nCheck back soon!");
    EXPECT_THAT(Texts(), Contains(HasSubstr(" WANTS ")));
    EXPECT_NEAR(Label(count).x, lastPlotX, 0.5);
}

TEST_F(LongGameTest, TheMachineGainsAPartWithEachReadyRegion) {
    struct Stage {
        int regions, platforms, bases, pylons, balls;
    };
    // Two ready regions bring the platform, three the base, and from four on each adds a pylon up
    // to six at nine (9 - 3 = 6). The tenth brings the ball and the rewind button, and further
    // regions change nothing.
    for (const Stage stage : {Stage{1, 0, 0, 0, 0},
                              {2, 1, 0, 0, 0},
                              {3, 1, 1, 0, 0},
                              {4, 1, 1, 1, 0},
                              {9, 1, 1, 6, 0},
                              {10, 1, 1, 6, 1},
                              {12, 1, 1, 6, 1}}) {
        SCOPED_TRACE(stage.regions);
        StartAtMachine(stage.regions);
        EXPECT_EQ(CountSprites("Region/TimeMachine/platform"), stage.platforms);
        EXPECT_EQ(CountSprites("Region/TimeMachine/power_supply_base"), stage.bases);
        EXPECT_EQ(CountSprites("Region/TimeMachine/pylon_"), stage.pylons);
        EXPECT_EQ(CountSprites("Region/Groova/groova_ball/ball"), stage.balls);
        EXPECT_EQ(Sees("TIME\nREWIND"), stage.regions >= 10);
        // Each stage writes its own save, so the game has to be closed before the next one starts.
        Quit();
    }
}

TEST_F(LongGameTest, AnUnfinishedMachineExplainsWhatItLacks) {
    // Each Farm kind reaches 10, so that region is ready, 1 of the 10 needed. The lion's region
    // stands at "1/6", because 9 zebras are one short.
    SaveBuilder().TutorialsDone().Region("Farm", 10).Pen("lion", 10).Pen("zebra", 9).Write();
    Start();
    GoTo(park()->timeMachineIndex);
    EXPECT_THAT(Texts(), IsSupersetOf({"(NOT READY)", "1/10"}));

    Press("REGIONS READY");
    Expect("Time Machine Status");
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"READY", "1/6"}), Contains("???").Times(10)));
    Press("MORE\nINFO");
    Press("More Info");
    Expect("Timeless Animals");
    EXPECT_THAT(Texts(), Contains(EndsWith("check on your progress!")));
    Press("Timerific!");
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(LongGameTest, ARewindNeedsTwoConfirmationsAndEmptiesThePark) {
    StartAtMachine(10);
    // Backs out once at each of the two confirmations. The long wait at the end would expose a
    // rewind that starts late in spite of the Cancel.
    Play(R"(press "TIME\nREWIND"
            press "Cancel"
            wait 1
            press "TIME\nREWIND"
            press "REWIND!"
            expect "Confirm Rewind"
            wait 1
            press "Cancel"
            wait 12)");
    EXPECT_EQ(Core::statsData->numTimeRewinds, 0);
    EXPECT_THAT(Core::vivarData->penDatas, SizeIs(10 * PENS_PER_REGION));
    EXPECT_EQ(park()->activeLotIndex(), park()->timeMachineIndex);

    Play(R"(press "TIME\nREWIND"
            press "REWIND!"
            expect "Confirm Rewind"
            wait 1
            press "REWIND!"
            expect "Hi, I'm Vov.\n\nWelcome to YOUR vivar!" 20)");
    EXPECT_EQ(Core::statsData->numTimeRewinds, 1);
    EXPECT_THAT(Core::vivarData->penDatas, IsEmpty());
    // The emptied park has no time machine lot, and -1 stands for that.
    EXPECT_EQ(park()->timeMachineIndex, -1);
}

TEST_F(LongGameTest, AfterTheLastRewindATrophyStandsAndTimeStillRewinds) {
    // Starts with twelve rewinds already made, so nothing is left to unlock. The rewind is still
    // offered and still counts, going from 12 to 13.
    StartAtMachine(12, 12);
    EXPECT_THAT(Entities<GroovaBallTrophyEntity>(), SizeIs(1));
    EXPECT_THAT(Entities<TinyGroovaBallEntity>(), SizeIs(25));
    Expect("GROOVA!", 12);

    Press("TIME\nREWIND");
    Expect("Keep");
    EXPECT_THAT(Texts(), AllOf(Not(Contains("Unlock")), Contains(StartsWith("NOTHING LEFT TO UNLOCK!"))));
    Press("REWIND!");
    Wait(1);
    Press("REWIND!");
    Wait(12);
    EXPECT_EQ(Core::statsData->numTimeRewinds, 13);
}

} // namespace
