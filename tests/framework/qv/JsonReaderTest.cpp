/*
 * Holds the reader to two promises. The first test builds large objects, reads them into a JSON
 * type whose string counts its comparisons, and bounds that count by the number of members. The
 * second reads well-formed and broken texts with both the reader and the library and expects equal
 * results, with null wherever the library gives up.
 */
#include "framework/qv/JsonReader.h"

#include "framework/qv/QVDictionaryExtensions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

/// Counts the comparisons of the texts of a document.
struct CountingTraits : std::char_traits<char> {
    // Shared by every string of this type, so a test must set it to zero before each measured
    // read.
    static inline std::size_t comparisons = 0;

    static int compare(const char* a, const char* b, std::size_t count) {
        comparisons++;
        return std::char_traits<char>::compare(a, b, count);
    }
};

using CountedJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::basic_string<char, CountingTraits>>;

/// An object of `count` members whose names are all of one length, so that telling two apart takes a comparison.
std::string ObjectOfNames(int count, std::string_view value = "0") {
    std::string text = "{";
    // Zero padding keeps the names at five characters: a count of 3 gives "00000", "00001" and
    // "00002".
    for (int name = 0; name < count; name++)
        text += fmt::format(R"({}"{:05}":{})", name > 0 ? "," : "", name, value);
    return text + "}";
}

TEST(JsonReader, ComparesEachNameWithAFewOthersHoweverManyThereAre) {
    const int few = 10;
    const int many = 3000;
    for (const std::string& text : {ObjectOfNames(many), "[" + ObjectOfNames(many, ObjectOfNames(few)) + "]",
                                    ObjectOfNames(many / 2, ObjectOfNames(2 * few))}) {
        CountingTraits::comparisons = 0;
        const CountedJson json = JsonReader<CountedJson>::Read(text);
        ASSERT_FALSE(json.is_null());
        // A colon occurs once per member, nested ones included, since names are digits and values
        // are 0 or objects of the same kind.
        const std::size_t members = static_cast<std::size_t>(std::ranges::count(text, ':'));
        // The limit grows with the members, not their square: 3000 names allow 24000 comparisons,
        // while comparing each with all before it would take about 4.5 million.
        EXPECT_LE(CountingTraits::comparisons, 8 * members) << text.substr(0, 40);
    }
}

TEST(JsonReader, ReadsAsTheLibraryDoesInTheOrderOfTheText) {
    // Beyond a few members the names are settled another way.
    std::string many = R"({"z":{"b":1,"a":2,"b":3},)";
    // The multiples of 7 are all named "n1", so with the real "n1" and the null below that name
    // occurs seven times, and the null must win.
    for (int name = 40; name > 0; name--)
        many += fmt::format(R"("n{}":{},)", name % 7 == 0 ? 1 : name, name);
    many += R"("z":[{"y":1,"y":{"x":2}}],"n1":null,"a":"last"})";
    const std::string texts[] = {
        R"({"b":1,"a":2,"b":3,"c":{"b":4,"b":5},"b":6})",
        many,
        R"([{},[],"\u00e9\ud83d\ude00",-0,1.5e3,18446744073709551615,-9223372036854775808,true,null])",
        "{",
        "[1,]",
        "{\"a\":1}x",
        "[1e999]",
        "\"\xff\"",
        "[\"\x01\"]",
        "{\"a\" 1}",
        "",
    };
    for (const std::string& text : texts) {
        const Json expected = Json::parse(text, nullptr, false);
        const Json read = JsonReader<Json>::Read(text);
        if (expected.is_discarded()) {
            EXPECT_TRUE(read.is_null()) << text;
            continue;
        }
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(read.dump(), expected.dump()) << text;
    }
    // A repeated name keeps its first place but takes its last value, so "b" leads with 6.
    EXPECT_EQ(JsonReader<Json>::Read(texts[0]).dump(), R"({"b":6,"a":2,"c":{"b":5}})");
}

} // namespace
