/*
 * Checks how a region's review score follows the animals in its pens, and what the written reviews
 * say. One test fills the Farm and listens to the bulletin as the score climbs; the other stocks
 * it unevenly and asks Paperboy for quotes, handing in the score itself. Both change the shared
 * GameState.
 */
#include "game/core/newspaper/Paperboy.h"

#include "game/core/newspaper/ReviewScore.h"
#include "tests/support/ParkTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using PaperboyTest = ParkTest;

TEST_F(PaperboyTest, EachRiseIsAnnouncedAndAFallIsNot) {
    RegionData* farm = Region("Farm");
    farm->isTimelessAvailable = true;
    std::string rises;
    GameState::bulletin->SignalReviewRose.Connect(
        &listener, [&](RegionData*, const ReviewScore*, const ReviewScore* score) {
            rises += fmt::format("{}:{} ", score->scoreStr, GameState::vivarData->GetAnimalCountForRegion(farm));
        });
    for (const AnimalData* animal : farm->animalDatas)
        Rescue(animal->slug, 25);
    // Seven kinds at 25 each make 175, and the grades start at shares of that: 7 is 4% for D, 35
    // is 20% for C, 154 is 88% for A, and A+ takes all 175.
    EXPECT_EQ(std::exchange(rises, ""), "D-:1 D:7 D+:14 C-:21 C:35 C+:49 B-:70 B:91 B+:112 A-:133 A:154 A+:175 ");

    GameState::vivarData->RemoveAnimalFromPen(GameState::vivarData->GetPenForAnimal(Animal("pig")), 1);
    // 174 of 175 falls back to A without a signal. The exchange above emptied the string, so a
    // signal for this fall would show up in the last check.
    EXPECT_EQ(GameState::paperboy->GetReviewScoreForRegion(farm), &ReviewScore::A);
    Rescue("pig", 1);
    EXPECT_EQ(rises, "A+:175 ");
}

TEST_F(PaperboyTest, AReviewPraisesTheBestStockedAndAsksForWhatIsScarce) {
    const auto writeMany = [](const ReviewScore& score) {
        std::vector<std::string> reviews(300);
        // The quote varies from call to call, so 300 draws make it very likely that each wording
        // turns up at least once.
        std::ranges::generate(reviews, [&] { return Paperboy::GetReviewQuoteForRegion(Region("Farm"), &score); });
        return reviews;
    };
    Rescue("cow", 2);
    auto reviews = writeMany(ReviewScore::DMinus);
    EXPECT_THAT(reviews, Contains("Grade: D-\n\"Some Farm animals. I liked the Cows.\"\n- Fay Farmer"));
    EXPECT_THAT(reviews, testing::Each(testing::AnyOf(HasSubstr("Cow"), HasSubstr(" Needs more Farm animals.\""))));

    for (const char* slug : {"sheep", "rabbit", "horse", "cow", "unicorn"})
        Rescue(slug, 25);
    Rescue("pig", 3);
    reviews = writeMany(ReviewScore::AMinus);
    EXPECT_THAT(reviews, Contains(HasSubstr("More Pigs needed.")));
    // Pigs, at 3, may be asked for but not praised, and chickens, which nobody rescued here, are
    // not named at all.
    EXPECT_THAT(reviews, Not(Contains(testing::AnyOf(HasSubstr("Great Pig"), HasSubstr("Chicken"), HasSubstr("[")))));
}
