/*
 * Checks the random source and the weighted bag that draws from it. The generator is shared state,
 * so tests that count outcomes seed it first, which makes their tallies the same on each run.
 * Expected counts come from the weights, with a tolerance of 100.
 */
#include "framework/qv/QVRandom.h"

#include "framework/qv/QVStockpile.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

// Turns a call that does not compile into false, so the assertions below can require that mixed
// argument types are refused.
template <typename Low, typename High>
constexpr bool RANGE_COMPILES = requires(Low low, High high) {
    QVRandom::Range(low, high);
};

static_assert(RANGE_COMPILES<int, int> && RANGE_COMPILES<float, float>);
static_assert(!RANGE_COMPILES<int, float> && !RANGE_COMPILES<double, double> && !RANGE_COMPILES<int, std::size_t>);

// With 200 even draws from three values, the chance of missing one is about 1 in 10^34, so the set
// can be compared exactly.
std::set<int> ValuesOfRange(int low, int high) {
    std::set<int> values;
    for (int i = 0; i < 200; i++)
        values.insert(QVRandom::Range(low, high));
    return values;
}

std::vector<float> LiveWeights(const QVStockpile<int>& bag) {
    std::vector<float> weights;
    for (const auto& item : bag.items)
        weights.push_back(item.liveWeight);
    return weights;
}

} // namespace

TEST(QVRandom, RangesLeaveOutTheirUpperEnd) {
    EXPECT_THAT(ValuesOfRange(-1, 2), ElementsAre(-1, 0, 1));
    // With the ends reversed the values still start at the first argument and number 5 - 2 = 3.
    EXPECT_THAT(ValuesOfRange(5, 2), ElementsAre(5, 6, 7));
    // The largest double below 1 would round to 1.0f in a plain cast, and a range could then
    // return its upper end.
    EXPECT_LT(QVRandom::ToUnitFloat(std::nextafter(1.0, 0.0)), 1.0f);
}

TEST(QVRandom, SeededStretchesRepeatAndLeaveTheMainSequenceAlone) {
    QVRandom::Seed(7);
    const int expected = QVRandom::Int();

    QVRandom::Seed(7);
    // Nothing was pushed, so this must change nothing. The empty ranges and the empty list below
    // must not use up a number either, or the last line would see a later one.
    QVRandom::PopSeed();
    QVRandom::Range(5, 5);
    QVRandom::Int(0);
    EXPECT_EQ(QVRandom::GetRandomItem(std::vector<int>()), 0);
    QVRandom::PushSeed(42);
    EXPECT_EQ(QVRandom::Int(), QVRandom::SeedInt(42));
    QVRandom::PushSeed();
    QVRandom::Int();
    // Ends both pushed stretches at once, though neither was popped.
    QVRandom::ResetSeed();
    EXPECT_EQ(QVRandom::Int(), expected);
}

TEST(QVRandom, ShufflesEvenly) {
    QVRandom::Seed(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; i++) {
        // A fresh list each time shows the bias of a single shuffle. Swapping each place with any
        // of the three has 27 equal paths for six orders, so some orders would come near 889 and
        // others near 1111.
        std::vector list{1, 2, 3};
        QVRandom::Shuffle(list);
        counts[list]++;
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(QVStockpile, DrawsByWeight) {
    QVRandom::Seed(1);
    QVStockpile<int> bag;
    EXPECT_EQ(bag.GetRandomItem(), 0);
    // When all weights are zero the first item is drawn. Once others have weight, 7 and 8 must not
    // come up, or the sum below would overshoot.
    EXPECT_EQ(bag.Add(7, 0).Add(8, 0).GetRandomItem(), 7);

    bag.Add(0, 3).Add(1, 1);
    int ones = 0;
    for (int i = 0; i < 4000; i++)
        ones += bag.GetRandomItem();
    EXPECT_NEAR(ones, 1000, 100);
}

TEST(QVStockpile, AnAdjustingDrawFavoursEverythingElse) {
    auto bag = QVStockpile<int>::CreateEqual({0, 1});
    bag.Add(2, 2);
    const std::vector<float> weightsAfter[] = {{1, 2, 4}, {2, 1, 4}, {2, 2, 2}};
    for (int i = 0; i < 20; i++) {
        const int drawn = bag.GetRandomItem(true);
        EXPECT_EQ(LiveWeights(bag), weightsAfter[drawn]);
        bag.ResetLiveWeights();
    }
    // 9 is not in the bag, so every item gains its own base weight: 1, 1, 2 become 2, 2, 4.
    // Adjusting for 1 then puts it back to 1 and adds the base again to the rest, giving 3 and 6,
    // not a doubled 4 and 8.
    bag.ForceAdjustWeights(9);
    bag.ForceAdjustWeights(1);
    EXPECT_THAT(LiveWeights(bag), ElementsAre(3, 1, 6));
}

TEST(QVStockpile, AThingOutOfPlayIsNeitherDrawnNorMadeLikelier) {
    QVRandom::Seed(1);
    auto bag = QVStockpile<int>::CreateEqual({0, 1});
    bag.Add(2, 100);
    const auto isInPlay = [](int thing) { return thing != 2; };
    int ones = 0;
    for (int i = 0; i < 2000; i++) {
        const int drawn = bag.GetRandomItemAmong(isInPlay);
        ASSERT_NE(drawn, 2);
        ones += drawn;
    }
    EXPECT_NEAR(ones, 1000, 100);

    // The first call gives 1, 2 and the second 2, 1; the item out of play stays at 100.
    bag.ForceAdjustWeightsAmong(0, isInPlay);
    bag.ForceAdjustWeightsAmong(1, isInPlay);
    EXPECT_THAT(LiveWeights(bag), ElementsAre(2, 1, 100));
    EXPECT_EQ(QVStockpile<int>().Add(5, 1).GetRandomItemAmong([](int) { return false; }), 0);
}
