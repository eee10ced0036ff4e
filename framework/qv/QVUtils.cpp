/*
 * Reads colours and vectors from text, turns vectors into angles, and formats values for the log.
 * Both readers throw instead of giving a default value. `PrettyifyJson` passes its text through a
 * `StringTracker`, so that braces inside strings cause no line breaks. The two vector logs share
 * `LogEach` and differ in the formatter they hand it.
 */
#include "framework/qv/QVUtils.h"

#include "framework/qv/QVLog.h"
#include "framework/qv/QVMath.h"
#include "framework/qv/QVRect.h"
#include "framework/qv/QVStringExtensions.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace {

std::string VectorToString(Vector2 vector) {
    return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y);
}

/// Reads JSON text a character at a time, and tells which characters lie outside its strings.
class StringTracker {
public:
    /// The quotes of a string count as inside it.
    bool IsOutside(char letter) {
        if (!_isInside) {
            _isInside = letter == '"';
            return !_isInside;
        }
        // The character after a backslash is passed over whatever it is. So `\"` does not end the
        // string, but a quote after `\\` does.
        if (_isEscaped)
            _isEscaped = false;
        else if (letter == '\\')
            _isEscaped = true;
        else if (letter == '"')
            _isInside = false;
        return false;
    }

private:
    bool _isInside = false;
    bool _isEscaped = false;
};

} // namespace

namespace QVUtils {

Color GetColorFromHex(std::string_view digits) {
    std::uint32_t hex = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, hex, 16);
    // Stopping before the end counts as failure, so a "0x" prefix or a "#" throws, as do empty
    // text and a value beyond 32 bits.
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("Not a hexadecimal colour: " + std::string(digits));
    return GetColorFromHex(hex);
}

float GetAngle(Vector2 vector) {
    return GetRadians(vector) * QVMath::RTOD;
}

float GetRadians(Vector2 vector) {
    // With y negated, (0, -1) gives a quarter turn and (0, 1) minus a quarter turn. Results run
    // from minus pi to pi.
    return std::atan2(-vector.y, vector.x);
}

Vector2 GetVector2FromString(std::string_view input) {
    if (const auto parts = Split(input, ','); parts.size() >= 2) {
        // `ParseNumber` trims each piece, so "1, 2" is read as well as "1,2".
        const auto x = ParseNumber<float>(parts[0]);
        const auto y = ParseNumber<float>(parts[1]);
        if (x && y)
            return {*x, *y};
    }
    throw std::invalid_argument("Not a vector: " + std::string(input));
}

std::string PrettyifyJson(std::string_view output) {
    std::string pretty;
    StringTracker strings;
    // A break after a brace waits for the next character, which decides whether it is written. At
    // the end of the text it is simply dropped. `{"a":1}` comes out as three lines.
    bool isBreakDue = false;
    for (const char letter : output) {
        // `IsOutside` has to come first in the condition: it must see every character to keep
        // track of the strings.
        const bool isBrace = strings.IsOutside(letter) && (letter == '{' || letter == '}');
        if (std::exchange(isBreakDue, false) && letter != ',' && letter != '\n')
            pretty += '\n';
        // In `{}` the break due after the first brace has just been written, so the second adds
        // none.
        if (isBrace && !pretty.empty() && pretty.back() != '\n')
            pretty += '\n';
        pretty += letter;
        isBreakDue = isBrace;
    }
    return pretty;
}

std::string VectorDetailedToString(Vector2 vector) {
    return fmt::format("({}, {})", vector.x, vector.y);
}

void LogRect(Rect rect, std::string_view name) {
    LogNamed(name, QVRect{rect.x, rect.y, rect.width, rect.height}.ToString());
}

namespace {

// A plain loop, as the fuzz build's clang cannot read the standard library's views.
void LogEach(std::span<const Vector2> vectors, std::string (*toString)(Vector2), std::string_view name) {
    std::vector<std::string> texts;
    texts.reserve(vectors.size());
    for (const Vector2 vector : vectors)
        texts.push_back(toString(vector));
    Log(texts, name);
}

} // namespace

void LogVectors(std::span<const Vector2> vectors, std::string_view name) {
    LogEach(vectors, VectorToString, name);
}

void LogVectorsDetailed(std::span<const Vector2> vectors, std::string_view name) {
    LogEach(vectors, VectorDetailedToString, name);
}

} // namespace QVUtils
