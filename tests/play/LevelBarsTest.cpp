/*
 * Checks the wording and the level-up flag of the pen bar and the freedom bar at counts next to
 * their thresholds, and the way from the header to the statistics. The bars are added straight to
 * the running game, with the save or the constructor arguments supplying the counts.
 */
#include "game/catalogue/TrophyType.h"
#include "game/ui/bars/AniLevelBars.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using LevelBarsTest = PlayTest;

TEST_F(LevelBarsTest, ThePenBarCountsTheAnimalBeingAdded) {
    SaveBuilder().TutorialsDone().Pen("pig", 4).Pen("cow", 23).Pen("sheep", 25).Write();
    Start();
    // The bar counts one animal more than the pen holds: no horse becomes 1, four short of 5; 4
    // pigs become 5, a level-up; 23 cows become 24, one short of 25.
    const std::tuple<const char*, const char*, bool> cases[] = {{"horse", "FOUR MORE TO LEVEL UP", false},
                                                                {"pig", "LEVEL UP!", true},
                                                                {"cow", "ONE MORE TO LEVEL UP", false},
                                                                {"sheep", "MAX", false}};
    for (const auto& [animal, lastText, isLevelUp] : cases) {
        const Ref<AniSingleLevelBar> bar = Core::instance->AddNew<AniSingleLevelBar>(PenOf(animal), true);
        EXPECT_EQ(bar->IsLevelUp(), isLevelUp) << animal;
        bar->Show();
        Wait(1.5);
        const std::vector<std::string> texts = Texts();
        // On a level-up two more texts follow the message, so it is third from the end.
        EXPECT_EQ(texts.end()[isLevelUp ? -3 : -1], lastText);
        bar->RemoveFromContainer();
    }
}

TEST_F(LevelBarsTest, TheFreedomBarCountsTheAnimalOnlyOnceItIsFreed) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    // Static and Blinking word the count as given, Animated the count after one more: 9 reads "ONE
    // UNTIL BRONZE" or "GOT BRONZE". Blinking still reports the trophy that 39 + 1 will bring.
    const struct {
        int freedCount;
        LevelBarMode mode;
        const char* line;
        const TrophyType* newTrophy;
    } cases[] = {{0, LevelBarMode::Static, "TEN UNTIL BRONZE TROPHY!", nullptr},
                 {9, LevelBarMode::Static, "ONE UNTIL BRONZE TROPHY!", nullptr},
                 {9, LevelBarMode::Animated, "GOT BRONZE TROPHY!", &TrophyType::Bronze},
                 {49, LevelBarMode::Animated, "MAXED OUT!", nullptr},
                 {39, LevelBarMode::Blinking, "ONE UNTIL DIAMOND TROPHY!", &TrophyType::Diamond}};
    Ref<AniFreedomLevelBar> bar;
    for (const auto& [freedCount, mode, line, newTrophy] : cases) {
        // The previous bar goes first, so that its line cannot satisfy the next Expect.
        Core::instance->RemoveChild(bar);
        bar = Core::instance->AddNew<AniFreedomLevelBar>(Core::animalPedia->allAnimals[0], freedCount, mode);
        EXPECT_EQ(bar->IsLevelUp(), newTrophy != nullptr) << line;
        EXPECT_EQ(bar->newTrophy, newTrophy);
        bar->Show();
        Expect(line);
    }
    bar->StopBlinking();
    bar->ForceShow();
    Expect("GOT DIAMOND TROPHY!");
    EXPECT_FALSE(Sees("ONE UNTIL DIAMOND TROPHY!"));
}

TEST_F(LevelBarsTest, TheHeaderOpensTheStatisticsWithTheWayToTheNextSize) {
    SaveBuilder().TutorialsDone().Pen("pig", 9).Write();
    Start();
    Wait(1);
    Tap("COINS/MIN");
    Expect("1 ANIMAL UNTIL UPGRADE");
}

} // namespace
