/*
 * Checks the helpers that turn numbers, durations, dates and dictionaries into text, along with
 * the price for skipping time and the repeatable random numbers. Most tests walk a table of inputs
 * and expected results. The date test sets the local offset of a stepped clock, and the file test
 * moves the process to an empty folder and back.
 */
#include "game/core/KJUtils.h"

#include "game/core/KJRandom.h"
#include "platform/host/WallClock.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using platform::WallClock;

TEST(KJUtils, WritesNumbers) {
    // The minus sign must not count as a digit, or -123 would gain a comma.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-123, "-123"}, {-123456, "-123,456"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(KJUtils::Commafy(amount), text);
    EXPECT_EQ(KJUtils::GetNameForInt(15), "fifteen");
    EXPECT_EQ(KJUtils::GetNameForInt(21), "unknown");
    EXPECT_EQ(KJUtils::GetNameForInt(-1), "unknown");
}

TEST(KJUtils, WritesDurations) {
    // A larger unit takes over only beyond its limit: 60 seconds stay seconds and 30 hours stay
    // hours, while one second more gives 1d 6h. Negative time reads as zero.
    const std::pair<int, const char*> cases[] = {{-5, "0s"},       {60, "60s"},     {61, "1m 1s"},
                                                 {3600, "60m 0s"}, {3725, "1h 2m"}, {108000, "30h 0m"},
                                                 {108001, "1d 6h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(KJUtils::FormatTime(seconds, true), text);
    EXPECT_EQ(KJUtils::FormatTime(3725, false), "1h");
}

TEST(KJUtils, WritesADateInTheDevicesTimeZoneAsItIsNow) {
    constexpr std::int64_t MINUTE_TICKS = 60 * WallClock::TICKS_PER_SECOND;
    const auto at = [](const char* utc) { return *platform::ParseUtcTime(utc); };
    struct Case {
        std::int64_t utcTicks;
        int offsetMinutes;
        const char* text;
    };
    // Offsets can move the day, month or year: 20:00 on February 28 plus 5:30 is 1:30 on the 29th
    // in a leap year. In the last two cases the offset would leave the range of ticks, and the
    // date stops at its end.
    const Case cases[] = {
        {at("2031-03-04T00:00:00Z"), 0, "Mar 4, 12:00AM"},
        {at("2031-03-04T00:59:59Z"), 0, "Mar 4, 12:59AM"},
        {at("2031-03-04T11:59:59Z"), 0, "Mar 4, 11:59AM"},
        {at("2031-03-04T12:00:00Z"), 0, "Mar 4, 12:00PM"},
        {at("2031-03-04T13:05:00Z"), 0, "Mar 4, 1:05PM"},
        {at("2031-03-04T23:30:00Z"), 60, "Mar 5, 12:30AM"},
        {at("2031-03-05T00:30:00Z"), -60, "Mar 4, 11:30PM"},
        {at("2031-01-01T03:00:00Z"), -5 * 60, "Dec 31, 10:00PM"},
        {at("2032-02-28T20:00:00Z"), 5 * 60 + 30, "Feb 29, 1:30AM"},
        {at("2031-10-10T06:29:00Z"), 5 * 60 + 30, "Oct 10, 11:59AM"},
        {0, -60, "Jan 1, 12:00AM"},
        {WallClock::MAX_TICKS, 60, "Dec 31, 11:59PM"},
    };
    platform::SteppedClock clock;
    for (const auto& [utcTicks, offsetMinutes, text] : cases) {
        clock.SetLocalOffset(offsetMinutes * MINUTE_TICKS);
        EXPECT_EQ(KJUtils::GetTicksAsDateString(utcTicks), text) << offsetMinutes;
    }
}

TEST(KJUtils, WritesAndReadsTextsByKeyAsALedgerDoes) {
    const KJUtils::StringDict dict = {{"b", "x"}, {"a", ""}, {"c", "Hello there"}};
    // Entries are written in the order given, not sorted by key.
    EXPECT_EQ(KJUtils::StringifyStringDict(dict), "b:x,a:,c:Hello there");
    EXPECT_EQ(KJUtils::DictifyStringDictString(KJUtils::StringifyStringDict(dict)), dict);
    EXPECT_EQ(KJUtils::StringifyStringDict({}), "");

    // Parts without a colon are skipped, text after a second colon is lost, and the first of two
    // equal keys wins.
    const std::pair<const char*, KJUtils::StringDict> reads[] = {
        {"", {}},
        {":x", {{"", "x"}}},
        {"a,,b:,c:x:y,", {{"b", ""}, {"c", "x"}}},
        {"a:1,b:2,a:3", {{"a", "1"}, {"b", "2"}}},
    };
    for (const auto& [text, read] : reads)
        EXPECT_EQ(KJUtils::DictifyStringDictString(text), read) << text;
}

TEST(KJUtils, WritesNoTemporaryFile) {
    // The folder is both the working folder and the one for temporary files.
    const TemporaryFolder folder;
    const auto workingFolder = std::filesystem::current_path();
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string temporaryFolder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    std::filesystem::current_path(folder.path());
    setenv("TMPDIR", folder.path().c_str(), 1);
    const std::string answer = KJUtils::WriteTempFile("board.txt", "a board");
    // Folder and variable are restored before the checks, so the later tests find them unchanged.
    std::filesystem::current_path(workingFolder);
    temporaryFolder.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", temporaryFolder.c_str(), 1);

    EXPECT_EQ(answer, "COULD NOT WRITEboard.txt");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(KJUtils, ChargesAGlimForEachStartedTwentyMinutes) {
    // Whole spans of 1,200 seconds are counted and one is added, so 1,199 costs 1 but exactly
    // 1,200 costs 2.
    for (const auto& [seconds, cost] : {std::pair{0, 1}, {1199, 1}, {1200, 2}, {3600, 4}}) {
        EXPECT_EQ(KJUtils::GetGlimCostForSeconds(seconds), cost);
        EXPECT_EQ(KJUtils::GetGlimCostForTicks(seconds * 10'000'000LL), cost);
    }
}

TEST(KJRandom, HashesSeedAndOffset) {
    EXPECT_EQ(KJRandom::Int(0, 0), 12345);
    EXPECT_EQ(KJRandom::Int(1, 0), 593'308'298);
    // The unsigned sum may wrap around, and the mask clears the top bit so that the result is not
    // negative.
    EXPECT_EQ(KJRandom::Int(-1, -1), (12345u + 1554187695u + 865327877u) & 0x7FFFFFFF);

    KJRandom run(7, INT_MAX);
    // The offset is raised before it is used, and INT_MAX wraps to INT_MIN.
    EXPECT_EQ(run.Int(), KJRandom::Int(7, INT_MIN));
    // The upper bound is left out: a remainder of 0 to 2 gives 2, 3 or 4.
    EXPECT_EQ(run.Range(2, 5), 2 + KJRandom::Int(7, INT_MIN + 1) % 3);
}
