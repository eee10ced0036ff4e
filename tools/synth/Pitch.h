#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace synth {

// Pitches are counted in semitones, as on a MIDI keyboard: C4 is 60, and A4, 440 Hz, is 69.
constexpr int OCTAVE = 12;

float Hertz(float pitch);
/// "C4", "F#5", "Bb2".
int ParseNote(std::string_view word);
/// A note, or a frequency in hertz.
float ParsePitch(std::string_view word);

/// A chord symbol such as "C", "F#m7" or "G/B".
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// All of the chord's notes, packed into the octave that starts at `lowest`. Successive chords so move little.
    std::vector<int> Voicing(int lowest) const;

    /// Degree 1, 3, 5 or 7, or 8, 10, 12, 14 or 15 further up, above the root in the octave that starts at `lowest`.
    /// The 1 of "G/B" is its B, and the 7 of a triad is its octave.
    int Degree(int degree, int lowest) const;

private:
    int _root;
    int _bass;
    /// Semitones from the root to itself, the third, the fifth and the seventh.
    std::array<int, 4> _intervals;
};

} // namespace synth
