#pragma once

#include "tools/synth/Instrument.h"
#include "tools/synth/Mastering.h"

namespace synth {

/// A piece of music as it is written in a `.score` file. It points into its source and its instrument bank.
struct Score {
    /// The steps of a bar share its time evenly.
    using Bar = std::vector<std::string_view>;

    /// A player in the band.
    struct Part {
        std::string_view name;
        const Instrument* instrument = nullptr;
        float decibels = 0;
        float pan = 0;
        /// The bottom of the octave in which the part plays chords. A drum has none.
        std::optional<int> lowest;
        /// The share of its written length that a note is held.
        float gate = 0.9f;
        float strumSeconds = 0;
        float echoBeats = 0;
    };

    /// What a part plays in a section. It repeats until the section is full.
    struct Phrase {
        std::vector<Bar> bars;
        int shift = 0;
    };

    struct Section {
        std::string_view name;
        /// They give the section its length.
        std::vector<Bar> chords;
        std::map<std::string_view, Phrase> phrases;
    };

    float tempo = 120;
    int beatsPerBar = 4;
    /// How late the second half of a beat comes: 0 is straight, 1 is a triplet's last note.
    float swing = 0;
    Mastering mastering;
    std::vector<Part> parts;
    /// In the order in which they are played.
    std::vector<Section> sections;

    static Score Parse(const Source& source, const InstrumentBank& bank);
};

} // namespace synth
