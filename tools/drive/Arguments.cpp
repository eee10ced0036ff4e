/*
 * Cuts a script line into words up front, then hands them out one at a time as the types a command
 * asks for. Each word remembers whether it was quoted, so that text and numbers cannot stand in
 * for each other. The typed readers all go through Word, which moves on even when the word then
 * proves unfit.
 */
#include "tools/drive/Arguments.h"

#include "framework/qv/QVDictionaryExtensions.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace drive {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr double MAX_POSITION = 1e6;
constexpr double MAX_DURATION = 1e7;
constexpr double MAX_COUNT = 1e9;

/// The length of the quoted text at the start of a line, with its quotes.
std::size_t QuotedLength(std::string_view line) {
    // A backslash skips the character after it, so an escaped quote does not end the text: `"a\"b"
    // c` gives 6.
    for (std::size_t index = 1; index < line.size(); index += line[index] == '\\' ? 2 : 1) {
        if (line[index] == '"')
            return index + 1;
    }
    throw DriveError("A text has no closing quote");
}

std::string Unquote(std::string_view quoted) {
    // Without exceptions a malformed text parses to a discarded value, which is not a string and
    // so ends in the same DriveError.
    const Json text = Json::parse(quoted, nullptr, false);
    if (!text.is_string())
        throw DriveError(fmt::format("{} is not a JSON string", quoted));
    return text;
}

} // namespace

Arguments::Arguments(std::string_view line) {
    for (auto start = line.find_first_not_of(BLANKS); start != line.npos && line[start] != '#';
         start = line.find_first_not_of(BLANKS)) {
        line.remove_prefix(start);
        const bool isQuoted = line[0] == '"';
        // A `#` also ends a bare word, so `back#now` gives `back` and a comment, while one inside
        // quotes is kept.
        const std::string_view word = line.substr(0, isQuoted ? QuotedLength(line) : line.find_first_of(" \t\r#"));
        _words.push_back({isQuoted ? Unquote(word) : std::string(word), isQuoted});
        line.remove_prefix(word.size());
    }
}

std::string Arguments::Word() {
    if (remaining() == 0)
        throw DriveError("An argument is missing");
    return _words[_next++].text;
}

std::string Arguments::Text() {
    if (!isTextNext())
        throw DriveError("Expected a text in double quotes");
    return Word();
}

double Arguments::Number(double least, double most) {
    // Must be asked before Word moves on to the next token.
    const bool isQuoted = isTextNext();
    const std::string word = Word();
    const char* last = word.data() + word.size();
    double number = 0;
    // std::from_chars takes no leading plus, so it is stepped over.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
    // Written as a negated range check so that `nan` fails too; `end != last` turns down `5s`.
    if (isQuoted || error != std::errc() || end != last || !(number >= least && number <= most))
        throw DriveError(fmt::format("Expected a number from {} to {}, not {}", least, most, Quote(word)));
    return number;
}

float Arguments::Position() {
    return static_cast<float>(Number(-MAX_POSITION, MAX_POSITION));
}

double Arguments::Duration() {
    return Number(0, MAX_DURATION);
}

long Arguments::Count() {
    const double number = Number(0, MAX_COUNT);
    if (number != std::floor(number))
        throw DriveError(fmt::format("Expected a whole number, not {}", number));
    return static_cast<long>(number);
}

} // namespace drive
