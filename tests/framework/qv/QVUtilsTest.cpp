/*
 * Checks the small helpers for maths, colours, rects, JSON lookups, lists and text, mostly by
 * exact results at their edges. The tests share no state, so each can be read alone. A few
 * compile-time assertions come first, for calls that must be refused.
 */
#include "framework/qv/QVUtils.h"

#include "framework/qv/QVDictionaryExtensions.h"
#include "framework/qv/QVListExtensions.h"
#include "framework/qv/QVMath.h"
#include "framework/qv/QVRect.h"
#include "framework/qv/QVRectExtensions.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/qv/QVWatcher.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>

using namespace std::string_literals;

namespace {

// True if the call compiles with these arguments, so a refused overload can be asserted without
// breaking the build.
template <typename... Args>
concept Watchable = requires(Args&&... args) {
    QVWatcher::Watch(std::forward<Args>(args)...);
};

// The watch hook takes any object, and no name stands in for its flag.
static_assert(Watchable<const std::unique_ptr<int>&> && Watchable<int (&)[2]> && Watchable<QVRect, bool, std::string>);
// A pointer converts to bool by itself, so a name passed in the flag's place would otherwise be
// taken as true without a word.
static_assert(!Watchable<QVRect, const char*> && !Watchable<QVRect, int, const char*>);

} // namespace

TEST(QVMath, WrapsAnglesAndWaves) {
    EXPECT_EQ(QVMath::GetDegreeDelta(350, 10), 20);
    EXPECT_EQ(QVMath::GetDegreeDelta(10, 350), -20);
    // Exactly half a turn comes out negative, so 180 itself is not a result here.
    EXPECT_EQ(QVMath::GetDegreeDelta(0, 180), -180);
    // The result takes the divisor's sign, where the % operator would give -1. A divisor of zero
    // hands the value back.
    EXPECT_EQ(QVMath::Mod(-1, 5), 4);
    EXPECT_EQ(QVMath::Mod(-1, 0), -1);
    EXPECT_EQ(QVMath::Saw(-0.25f), 0.5f);
    EXPECT_EQ(QVMath::PingPong(3.1f, 4), 0.5f);
    EXPECT_EQ(QVMath::RoundUpToNearest(101, 50), 150);
    EXPECT_NEAR(QVUtils::GetAngle(QVMath::GetOffsetFromAngle(60, 5)), 60, 1e-4f);
}

TEST(QVColor, ConvertsToAndFromHSL) {
    EXPECT_EQ(QVColor::ColorFromHSL(1.0f / 3, 1, 0.5f), (Color{0, 1, 0.015625f}));
    // A hue outside 0 to 1 wraps: -0.25 is 0.75, halfway between blue and magenta, hence red 0.5
    // and blue 1.
    EXPECT_EQ(QVColor::ColorFromHSL(-0.25f, 1, 0.5f), (Color{0.5f, 0, 1}));
    EXPECT_EQ(QVUtils::GetColorFromHex("011020").ToRgba(), (platform::Rgba{1, 16, 32, 255}));
    for (int step = 0; step < 16; step++) {
        // Saturation is worked out differently below and above a lightness of one half, so the
        // steps alternate between the two. The hue stops at 15/16, because a full 1 would come
        // back as 0.
        const float lum = step % 2 ? 0.3f : 0.7f;
        const QVColorHSL hsl = QVColor::HSLFromColor(QVColor::ColorFromHSL(step / 16.0f, 0.8f, lum));
        EXPECT_NEAR(hsl.h, step / 16.0f, 1e-5f);
        EXPECT_NEAR(hsl.s, 0.8f, 1e-5f);
        EXPECT_NEAR(hsl.l, lum, 1e-5f);
    }
}

TEST(QVColor, TextPlaceholdersGiveRedAndGreenWhateverTheText) {
    for (const char* text : {"", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)", "#0000ff"}) {
        EXPECT_EQ(QVColor::ColorFromRGBString(text), (Color{1, 0, 0, 1})) << text;
        EXPECT_EQ(QVColor::ColorFromHSLString(text), (Color{0, 1, 0, 1})) << text;
    }
}

// Touching counts as contact. From the corner (10, 10) the centre (13, 14) is 3 and 4 away, a
// distance of exactly 5, the radius; (14, 14) is about 5.66 away.
TEST(QVRect, EdgesCount) {
    EXPECT_TRUE((QVRect{0, 0, 10, 10}.Contains(10, 10)));
    EXPECT_FALSE((QVRect{0, 0, 10, 10}.CheckIntersect({10.5f, 10, 5, 5})));
    EXPECT_TRUE(CheckIntersectWithCircle({0, 0, 10, 10}, {13, 14}, 5));
    EXPECT_FALSE(CheckIntersectWithCircle({0, 0, 10, 10}, {14, 14}, 5));
}

TEST(QVDictionaryExtensions, ReadsThroughTextAndFallsBackToTheDefault) {
    const Json dict = ParseJson(R"({"number":42,"text":" +42 ","big":638000000000000001,"point":12.0,"null":null,
                                    "flag":true,"word":"fALSE","list":[1],"nan":"nan","signs":"+-1"})");
    EXPECT_EQ(GetInt(dict, "number"), 42);
    EXPECT_EQ(GetInt(dict, "text"), 42);
    EXPECT_EQ(GetLong(dict, "big"), 638000000000000001);
    // Each of these has no int to give: too large for one, written with a point, of another kind,
    // malformed or absent. The default -7 differs from 0, so a fallback cannot be mistaken for a
    // failed conversion.
    for (const char* key : {"big", "point", "null", "flag", "word", "list", "signs", "missing"})
        EXPECT_EQ(GetInt(dict, key, -7), -7) << key;
    EXPECT_EQ(GetFloat(dict, "point"), 12);
    EXPECT_EQ(GetFloat(dict, "nan", 3), 3);
    EXPECT_EQ(GetString(dict, "flag"), "True");
    // The default is true, so false can only come from the text, whose case is ignored.
    EXPECT_FALSE(GetBool(dict, "word", true));
    EXPECT_TRUE(GetBool(dict, "number", true));
    EXPECT_TRUE(GetList(dict, "number").empty());
    // A list has no names to look up, and this too must end in the default.
    EXPECT_EQ(GetInt(GetList(dict, "list"), "number", -7), -7);
}

TEST(QVDictionaryExtensions, HostileTextParsesAsNull) {
    // A reader that calls itself for each bracket would run out of stack at this depth.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The s suffix keeps the zero byte and what follows it; a plain literal would end at "{}" and
    // parse.
    for (const std::string& text : {""s, "{\"a\":"s, "{}\0junk"s, "\xff\xfe\x01"s, "[1e999]"s, deep})
        EXPECT_TRUE(ParseJson(text).is_null());
    // The same brackets inside a string are no nesting. The escaped quote before them checks that
    // the string is not thought to end there.
    EXPECT_TRUE(ParseJson("[\"\\\"" + deep + "\"]").is_array());
}

TEST(QVDictionaryExtensions, TextOfManyMoreValuesThanTheGameReadsParsesAsNull) {
    const auto joined = [](char open, int count, const std::function<std::string(int)>& item, char close) {
        std::string text(1, open);
        for (int i = 0; i < count; i++)
            text += (i > 0 ? "," : "") + item(i);
        return text + close;
    };
    const auto number = [](int) { return std::string("0"); };
    // Names differ by index, so no members merge and the count is the real one.
    const auto member = [](int i) { return fmt::format(R"("{}":0)", i); };
    const auto list = [](int) { return std::string("[]"); };
    const auto nested = [](int) { return std::string("[{}]"); };
    // A full park's pens, the most that the game reads, hold some 900.
    const int many = 10'000;
    // The last text has only 5000 items at the top, each a list around an object, so inner values
    // must count towards the limit as well.
    for (const std::string& text : {joined('[', many, number, ']'), joined('{', many, member, '}'),
                                    joined('[', many, list, ']'), joined('[', many / 2, nested, ']')})
        EXPECT_TRUE(ParseJson(text).is_null()) << text.substr(0, 20);
    // Brackets and commas within a string must not count as values.
    for (const std::string& text : {joined('[', 1000, number, ']'), joined('{', 1000, member, '}'),
                                    "[\"" + std::string(many, '{') + std::string(many, ',') + "\"]"})
        EXPECT_FALSE(ParseJson(text).is_null()) << text.substr(0, 20);
}

TEST(QVListExtensions, InsertionSortIsStableAndReportsMoves) {
    std::vector list{21, 12, 20, 11, 5};
    // Compares tens only, so 21 and 20 are equal, as are 12 and 11; each pair must keep its order.
    // The second sort finds nothing to move and returns false.
    const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
    EXPECT_TRUE(InsertionSort(list, byTens));
    EXPECT_THAT(list, testing::ElementsAre(5, 12, 11, 21, 20));
    EXPECT_FALSE(InsertionSort(list, byTens));
}

TEST(QVListExtensions, PushAndUnshiftAddAtEitherEndWhereTheFirstAndLastItemsAre) {
    std::vector<std::string> list;
    EXPECT_THROW(GetFirstItem(list), std::out_of_range);
    EXPECT_THROW(GetLastItem(std::as_const(list)), std::out_of_range);
    Push(list, "b");
    Unshift(list, "a");
    Push(list, "c");
    EXPECT_THAT(list, testing::ElementsAre("a", "b", "c"));
    // The item comes back by reference, so this changes the list itself: "c" becomes "c!".
    GetLastItem(list) += "!";
    EXPECT_EQ(GetFirstItem(std::as_const(list)) + GetLastItem(list), "ac!");
}

TEST(QVListExtensions, ACountedRemovalSearchesAndShiftsOnlyTheSlotsInUse) {
    const struct {
        const char* item;
        int count;
        bool isFound;
        const char* after;
        int countAfter;
    } cases[] = {
        {"b", 4, true, "adbbe", 3}, // the slot given up keeps its "b", and the unused fifth is left alone
        {"a", 4, true, "bdbbe", 3},  {"d", 3, true, "abdbe", 2}, {"e", 4, false, "abdbe", 4},
        {"e", 3, false, "abdbe", 3}, {"e", 5, true, "abdbe", 4}, {"z", 5, false, "abdbe", 5},
        {"a", 0, false, "abdbe", 0},
    };
    for (const auto& [item, count, isFound, after, countAfter] : cases) {
        std::array<std::string, 5> items{"a", "b", "d", "b", "e"};
        // RemoveItem lowers the count it is given, so it gets a copy that can be changed. For "b"
        // of 4, "d" and the second "b" move down one slot and the count becomes 3.
        int counted = count;
        EXPECT_EQ(RemoveItem(items, item, counted), isFound) << item << " of " << count;
        EXPECT_EQ(items[0] + items[1] + items[2] + items[3] + items[4], after) << item << " of " << count;
        EXPECT_EQ(counted, countAfter) << item << " of " << count;
    }
    std::vector<std::string> names{"a", "b", "a"};
    // Without a count the list itself shrinks, and only the first match goes.
    EXPECT_TRUE(RemoveItem(names, "a"));
    EXPECT_THAT(names, testing::ElementsAre("b", "a"));
}

TEST(QVListExtensions, AFilledArrayHasCountCopiesOfItsItem) {
    EXPECT_THAT(CreateArrayFilledWithItem("Tile"s, 3), testing::ElementsAre("Tile", "Tile", "Tile"));
    EXPECT_THAT(CreateArrayFilledWithItem("Box", 2),
                testing::ElementsAre(testing::StrEq("Box"), testing::StrEq("Box")));
    // A negative count must give an empty list; turned into an unsigned size it would be enormous.
    for (const int count : {0, -1})
        EXPECT_TRUE(CreateArrayFilledWithItem(7, count).empty()) << count;
}

TEST(QVStringExtensions, DecodesUtf8AndResumesAfterBadBytes) {
    std::string_view text = "a¬€\U0001F600\xc0\x80\xe2z\xe2";
    std::u32string codes;
    // Ends only because each call takes at least one byte off the text, even a bad one. 0xC0 and
    // 0x80 give a replacement each, and a cut-off sequence gives one without swallowing the "z"
    // after it.
    while (!text.empty())
        codes += TakeCodePoint(text);
    EXPECT_EQ(codes, U"a¬€\U0001F600\uFFFD\uFFFD\uFFFDz\uFFFD");
    // Only ASCII letters change case, so the "Ä" stays as it is while the letters around it are
    // lowered.
    EXPECT_EQ(ToUpperFirstLetter("gIANT PÄNDA"), "Giant pÄnda");
}
