/*
 * Tests the newspaper reviews: the lists that lead to them, the cards that announce them, their
 * grades and how they are shared. OpenList goes the player's way through the admin lot, while
 * other tests show or build a popup directly. Rescue adds animals to the running game, which is
 * what makes a new grade and its card appear.
 */
#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/newspaper/ReviewScore.h"
#include "game/events/newspaper/PaperReviewPopup.h"
#include "game/events/newspaper/PaperSelectPopup.h"
#include "game/park/VivarSection.h"
#include "game/ui/popups/PopupManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using namespace testing;

class NewspaperTest : public PlayTest {
protected:
    // Leaves the list open, so a test that needs it again goes Back first.
    void OpenList() {
        VivarSection::instance->GoToLot(VivarSection::instance->adminIndex, true);
        Wait(1);
        Press("VIVAR\nREVIEWS");
        Wait(1);
    }

    // Works on the live vivarData, so call it after Start.
    static void Rescue(std::string_view animal, int count) {
        for (int i = 0; i < count; i++)
            Core::vivarData->AddAnimalToVivar(Core::animalPedia->GetAnimalWithSlug(animal));
    }
};

TEST_F(NewspaperTest, WithoutAnimalsThereIsNoReviewInEitherList) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    OpenList();
    Press("The Farm Times");
    Expect("No Review Yet");
    Expect("Fay Farmer says she\nwon't review your vivar\nuntil you rescue some\nFarm animals.");
    Press("Ok!");
    Back();

    // Shows the second list directly. The paper without a review must explain itself here as well.
    Core::popupManager->Show<PaperSelectPopup>();
    Wait(1);
    // The last row stays clear of the buttons in the corners, with room for both buttons' edges.
    EXPECT_GT(Label(Core::animalPedia->regions.back()->newspaperTitle).y, Label("Close").y + 20);
    Press("The Farm Times");
    Press("Ok!");
    Press("Close");
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(NewspaperTest, ADiamondTakesThePlaceOfTheGrade) {
    SaveBuilder save;
    // All six Farm kinds reach the diamond count, which the list shows as a diamond. The review
    // itself still prints its grade.
    for (const char* animal : {"sheep", "pig", "rabbit", "horse", "cow", "unicorn"})
        save.Freed(animal, TrophyType::Diamond.animalCount);
    save.TutorialsDone().Region("Farm", 25).Write();
    Start();
    OpenList();
    EXPECT_TRUE(SeesSprite("Newspapers/diamond"));
    EXPECT_FALSE(Sees("A+"));
    Press("The Farm Times");
    Expect("Vivar Review from\nThe Farm Times");
    EXPECT_THAT(Texts(), Contains(StartsWith("Grade: A+\n")));
    Back();
    Back();
    Wait(1);

    // A timeless animal that is on offer has to be freed too.
    Core::animalPedia->GetRegionWithSlug("Farm")->isTimelessAvailable = true;
    OpenList();
    EXPECT_FALSE(SeesSprite("Newspapers/diamond"));
    EXPECT_TRUE(Sees("A+"));
}

TEST_F(NewspaperTest, OnlyTheNewestGradeKeepsItsCard) {
    SaveBuilder().TutorialsDone().Write();
    Start();
    Rescue("sheep", 1);
    Wait(1);
    TapSprite("UI/Cards/Card_Newspaper");
    Expect("The Farm Times\nreviewed your vivar!");
    Press("Ok!");

    // With the first sheep this makes 13. Grades passed on the way must not leave cards behind:
    // one card is tapped, it carries the D+, and none remains.
    Rescue("sheep", 12);
    Wait(1);
    TapSprite("UI/Cards/Card_Newspaper");
    Expect("Improved review from\nThe Farm Times!");
    EXPECT_THAT(Texts(), Contains(StartsWith("Grade: D+\n")));
    Press("Ok!");
    Wait(1);
    EXPECT_FALSE(SeesSprite("UI/Cards/Card_Newspaper"));
}

TEST_F(NewspaperTest, EveryReviewFitsTheClearPartOfItsPage) {
    SaveBuilder().TutorialsDone().Pens(84, 5).Write();
    Start();
    for (const RegionData* region : Core::animalPedia->regions) {
        // Starts at the second ranking; the first is left out of the check.
        for (const ReviewScore* score : ReviewScore::ScoreRankings | std::views::drop(1)) {
            // Building the popup is enough to lay out the quote, so it is measured without being
            // shown.
            const DualLabel* quote = Make<PaperReviewPopup>(region, score)->quoteLabel;
            EXPECT_LE(quote->textWidth(), 86) << quote->text();
            EXPECT_THAT(Split(quote->text(), '\n'), SizeIs(AllOf(Ge(3), Le(6)))) << quote->text();
        }
    }
}

TEST_F(NewspaperTest, AReviewIsSharedUnlessInProtectedMode) {
    SaveBuilder().TutorialsDone().Pen("sheep").Write();
    Start();
    OpenList();
    Press("The Farm Times");
    Press("Share");
    Press("Close");
    EXPECT_THAT(Reported("share", "message"), ElementsAre("Check out this review of my Farm animals in Groova Vivar!"));

    // Switched on while the review is still open, so its button has to follow the setting without
    // being reopened.
    Core::settingsData->toddlerModeOn = true;
    Wait(1);
    Press("Share");
    Expect("Protected Mode is On");
    EXPECT_THAT(Reported("share", "message"), IsEmpty());
}

} // namespace
