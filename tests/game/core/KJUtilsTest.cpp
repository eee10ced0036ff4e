#include "game/core/KJUtils.h"

#include "game/core/KJRandom.h"

#include <gtest/gtest.h>

TEST(KJUtils, WritesNumbers) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-123, "-123"}, {-123456, "-123,456"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(KJUtils::Commafy(amount), text);
    EXPECT_EQ(KJUtils::GetNameForInt(15), "fifteen");
    EXPECT_EQ(KJUtils::GetNameForInt(21), "unknown");
    EXPECT_EQ(KJUtils::GetNameForInt(-1), "unknown");
}

TEST(KJUtils, WritesDurations) {
    const std::pair<int, const char*> cases[] = {{-5, "0s"},       {60, "60s"},     {61, "1m 1s"},
                                                 {3600, "60m 0s"}, {3725, "1h 2m"}, {108000, "30h 0m"},
                                                 {108001, "1d 6h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(KJUtils::FormatTime(seconds, true), text);
    EXPECT_EQ(KJUtils::FormatTime(3725, false), "1h");
}

TEST(KJUtils, ChargesAGlimForEachStartedTwentyMinutes) {
    for (const auto& [seconds, cost] : {std::pair{0, 1}, {1199, 1}, {1200, 2}, {3600, 4}}) {
        EXPECT_EQ(KJUtils::GetGlimCostForSeconds(seconds), cost);
        EXPECT_EQ(KJUtils::GetGlimCostForTicks(seconds * 10'000'000LL), cost);
    }
}

TEST(KJRandom, HashesSeedAndOffset) {
    EXPECT_EQ(KJRandom::Int(0, 0), 12345);
    EXPECT_EQ(KJRandom::Int(1, 0), 593'308'298);
    EXPECT_EQ(KJRandom::Int(-1, -1), (12345u + 1554187695u + 865327877u) & 0x7FFFFFFF);

    KJRandom run(7, INT_MAX);
    EXPECT_EQ(run.Int(), KJRandom::Int(7, INT_MIN));
    EXPECT_EQ(run.Range(2, 5), 2 + KJRandom::Int(7, INT_MIN + 1) % 3);
}
