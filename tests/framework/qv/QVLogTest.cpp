/*
 * Pins the exact text that JSON, lists, vectors and rects are turned into. The log test collects
 * what the calls write in a capture and compares all its lines at once, in order; the others
 * compare returned strings directly.
 */
#include "framework/qv/QVLog.h"

#include "framework/qv/QVRect.h"
#include "framework/qv/QVUtils.h"

#include <gmock/gmock.h>

#include <array>
#include <deque>

using testing::ElementsAre;

TEST(QVLog, PrettyJsonBreaksAroundBracesOutsideStringsAndChangesNothingElse) {
    const struct {
        const char *json, *pretty;
    } cases[] = {
        {R"({"a":{"b":1}})", "{\n\"a\":\n{\n\"b\":1\n}\n}"},
        {R"([{"a":1},{"b":2}])", "[\n{\n\"a\":1\n},\n{\n\"b\":2\n}\n]"},
        {R"({"x":"{}","y\"{":"\\"})", "{\n\"x\":\"{}\",\"y\\\"{\":\"\\\\\"\n}"},
        {"{\n}", "{\n}"},
        {"[1,2]", "[1,2]"},
        {"", ""},
    };
    for (const auto& [json, pretty] : cases) {
        const std::string made = QVUtils::PrettyifyJson(json);
        EXPECT_EQ(made, pretty) << json;
        // Breaks are dropped from both sides because an input may hold its own; what remains must
        // match character for character.
        std::string unbroken = made;
        std::erase(unbroken, '\n');
        std::string original = json;
        std::erase(original, '\n');
        EXPECT_EQ(unbroken, original);
    }
}

TEST(QVLog, ListsRectsAndVectorsGoToThePlatformLogUnderTheirNames) {
    // Has to exist before the first call, as the lines are read from it at the end.
    const platform::LogCapture log;
    const std::array<Vector2, 2> vectors{{{0.14f, -2.26f}, {1.0f / 3, 1e-8f}}};
    Log(std::vector{3, 1, 2}, "ids");
    Log(std::deque<std::string>{"a", "", "b c"});
    Log(std::vector<bool>{}, "none");
    // The plain form rounds to one decimal, so 1e-8 shows as 0.0, while the detailed form below
    // keeps it as 1e-08.
    QVUtils::LogVectors(vectors, "path");
    QVUtils::LogVectorsDetailed(vectors);
    QVUtils::LogRect({1, 2, 3.5f, 4});
    QVRect{0, -1, 10, 0.25f}.Log("hit");
    using namespace platform; // A format string with a text argument is still the platform's, not a list.
    Log("as {}", std::string("formatted"));
    EXPECT_THAT(log.lines, ElementsAre("ids: [3,1,2]", "[a,,b c]", "none: []", "path: [(0.1, -2.3),(0.3, 0.0)]",
                                       "[(0.14, -2.26),(0.33333334, 1e-08)]", "x:1 y:2 w:3.5 h:4",
                                       "hit: x:0 y:-1 w:10 h:0.25", "as formatted"));
}

// The text is the shortest that reads back as the same float: a third needs eight digits,
// 0.33333334, but 0.1 needs one. The float just above 1 must not print as 1.
TEST(QVLog, DetailedVectorsKeepEveryDigitThatTellsTheFloatApart) {
    const struct {
        Vector2 vector;
        const char* text;
    } cases[] = {
        {{}, "(0, 0)"},
        {{-1.5f, 100}, "(-1.5, 100)"},
        {{0.1f, 16777216}, "(0.1, 16777216)"},
        {{1.0f / 3, -1e-8f}, "(0.33333334, -1e-08)"},
        {{std::nextafter(1.0f, 2.0f), 3.4028235e38f}, "(1.0000001, 3.4028235e+38)"},
    };
    for (const auto& [vector, text] : cases)
        EXPECT_EQ(QVUtils::VectorDetailedToString(vector), text);
}
