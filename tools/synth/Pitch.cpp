/*
 * Turns note names, frequencies and chord symbols into semitone numbers, and semitones into hertz.
 * Text that does not parse throws a SyntaxError. A Chord checks its whole symbol when it is built,
 * so Voicing and Degree can work from a known root, bass and set of intervals.
 */
#include "tools/synth/Pitch.h"

#include "tools/synth/Source.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr float A4 = 69;
constexpr float A4_HERTZ = 440;
constexpr int DEGREES_PER_OCTAVE = 7;

struct Quality {
    std::string_view suffix;
    // A chord without a seventh or sixth has 12 in the last place: Voicing skips it as a second
    // root, and Degree gives it as the 7.
    std::array<int, 4> intervals;
};

constexpr Quality QUALITIES[] = {
    {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"dim", {0, 3, 6, 9}},
    {"sus2", {0, 2, 7, 12}}, {"sus4", {0, 5, 7, 12}}, {"m7b5", {0, 3, 6, 10}},
};

/// Takes a letter and its accidental off the front of `word`, and gives their semitones above C.
int TakeNoteName(std::string_view& word) {
    // A letter's index is its semitone: E is at 4, F at 5 and B at 11.
    constexpr std::string_view KEYBOARD = "C D EF G A B";
    const auto letter = word.empty() ? std::string_view::npos : KEYBOARD.find(word.front());
    if (letter == std::string_view::npos)
        throw SyntaxError("expected a note name, found", word);
    word.remove_prefix(1);
    // Gives 1, -1 or 0. The name may so leave the range 0 to 11: "Cb" is -1, and "Cb4" rightly
    // becomes 59.
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

int FirstFrom(int lowest, int note) {
    // The remainder of a negative number is negative in C++, hence the second round. For note 0
    // from 55, -7 becomes 5, and the result is 60.
    return lowest + ((note - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

} // namespace

float Hertz(float pitch) {
    return A4_HERTZ * std::exp2((pitch - A4) / OCTAVE);
}

int ParseNote(std::string_view word) {
    auto octave = word;
    const int name = TakeNoteName(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        throw SyntaxError("expected a note, found", word);
    return name + (octave[0] - '0' + 1) * OCTAVE;
}

float ParsePitch(std::string_view word) {
    // Digits and the decimal point sort before the letters in ASCII, so they go on to be read as
    // hertz: "220" gives 57.
    if (!word.empty() && word.front() >= 'A')
        return static_cast<float>(ParseNote(word));
    return A4 + OCTAVE * std::log2(ParsePositive(word) / A4_HERTZ);
}

Chord::Chord(std::string_view symbol) {
    auto [suffix, bass] = Cut(symbol, '/');
    _root = TakeNoteName(suffix);
    _bass = bass.empty() ? _root : TakeNoteName(bass);
    // Both names have been taken off by now: "F#m7" leaves "m7" to look up, and anything left of
    // the bass is an error.
    const auto* quality = std::ranges::find(QUALITIES, suffix, &Quality::suffix);
    if (quality == std::end(QUALITIES) || !bass.empty())
        throw SyntaxError("unknown chord", symbol);
    _intervals = quality->intervals;
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> notes;
    for (const int interval : _intervals) {
        if (interval < OCTAVE)
            notes.push_back(FirstFrom(lowest, _root + interval));
    }
    std::ranges::sort(notes);
    return notes;
}

int Chord::Degree(int degree, int lowest) const {
    if (degree == 1)
        return FirstFrom(lowest, _bass);
    const int step = (degree - 1) % DEGREES_PER_OCTAVE;
    if (degree < 1 || step % 2 != 0)
        throw SyntaxError("a chord has no degree", std::to_string(degree));
    // Degree 10 has step 2, hence the third, and lies one octave up: for C from 60 that is 60 + 4
    // + 12 = 76.
    return FirstFrom(lowest, _root) + _intervals[step / 2] + (degree - 1) / DEGREES_PER_OCTAVE * OCTAVE;
}

} // namespace synth
