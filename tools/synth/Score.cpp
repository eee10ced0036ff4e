/*
 * Reads a score into sections of chords and phrases and checks that it can be played. ScoreReader
 * sends each line to a handler by its keyword and by whether a section has begun: headings come
 * first, then chords and the phrases of parts. Words are kept as text and are parsed here only to
 * provoke their errors. Once all lines are in, Score::Parse checks that the phrases fill their
 * sections.
 */
#include "tools/synth/Score.h"

#include "tools/synth/Pitch.h"

#include <fmt/format.h>

#include <set>

namespace synth {
namespace {

/// Reads a score line by line, and refuses there whatever could not be played.
class ScoreReader {
public:
    ScoreReader(Score& score, const InstrumentBank& bank) : _score(score), _bank(bank) {}

    // The first section ends the headings for good. After it, a word such as `tempo` is looked up
    // as the name of a part.
    void Read(std::string_view keyword, Words rest) {
        if (keyword == "section")
            StartSection(rest);
        else if (_score.sections.empty())
            ReadHeading(keyword, rest);
        else if (keyword == "chords")
            ReadChords(rest);
        else
            ReadPhrase(keyword, rest);
    }

private:
    // Beats are rounded up, so that a positive fraction cannot become 0, by which ReadBars would
    // divide. What no heading matches is offered to the mastering.
    void ReadHeading(std::string_view keyword, Words rest) {
        if (keyword == "tempo")
            _score.tempo = ParsePositive(Only(rest));
        else if (keyword == "beats")
            _score.beatsPerBar = static_cast<int>(std::ceil(ParsePositive(Only(rest))));
        else if (keyword == "swing")
            _score.swing = ParseNumber(Only(rest));
        else if (keyword == "part" && rest.size() >= 2)
            AddPart(rest[0], rest[1], rest.subspan(2));
        else if (!_score.mastering.Parse(keyword, rest))
            throw SyntaxError("cannot read the line that starts with", keyword);
    }

    // Settings that are not named keep the defaults of Part. The part joins the score only after
    // all of them have been read.
    void AddPart(std::string_view name, std::string_view instrument, Words settings) {
        Score::Part part{name, &_bank.Find(instrument)};
        for (const auto setting : settings) {
            const auto [key, value] = Cut(setting, '=');
            if (key == "db")
                part.decibels = ParseNumber(value);
            else if (key == "pan")
                part.pan = ParseNumber(value);
            else if (key == "from")
                part.lowest = ParseNote(value);
            else if (key == "gate")
                part.gate = ParsePositive(value);
            else if (key == "strum")
                part.strumSeconds = ParsePositive(value);
            else if (key == "echo")
                part.echoBeats = ParsePositive(value);
            else
                throw SyntaxError("unknown setting", key);
        }
        _score.parts.push_back(part);
    }

    void StartSection(Words words) {
        const bool isCopy = words.size() == 3 && words[1] == "like";
        // This must be a copy: adding a section may move the others in memory, and the new one is
        // about to get its own name and lines.
        Score::Section section = isCopy ? FindSection(words[2]) : Score::Section();
        section.name = isCopy ? words[0] : Only(words);
        _score.sections.push_back(std::move(section));
        // Nothing in the new section has been written yet, so the first line for each part may
        // replace what was copied.
        _written.clear();
    }

    void ReadChords(Words words) {
        auto& chords = _score.sections.back().chords;
        // The insertion succeeds only for the section's first `chords` line, which drops the
        // copied chords. Later lines add to them.
        if (_written.insert("chords").second)
            chords.clear();
        for (const Score::Bar& bar : ReadBars(words)) {
            // Builds each chord only for the error that a bad symbol throws; the bar keeps the
            // text.
            std::ranges::for_each(bar, [](auto symbol) { Chord{symbol}; });
            chords.push_back(bar);
        }
    }

    void ReadPhrase(std::string_view part, Words words) {
        if (std::ranges::find(_score.parts, part, &Score::Part::name) == _score.parts.end())
            throw SyntaxError("unknown part", part);
        // Done before `phrases[part]` below, which creates an empty entry. Borrow would find that
        // entry if the line named its own section and part.
        Score::Phrase added = words.size() >= 2 && words[0] == "like" ? Borrow(words.subspan(1)) : ReadNotes(words);
        Score::Phrase& phrase = _score.sections.back().phrases[part];
        if (_written.insert(part).second)
            phrase = std::move(added);
        else
            phrase.bars.insert(phrase.bars.end(), added.bars.begin(), added.bars.end());
    }

    // A word of digits is a degree, one of the five signs is let through, and all else must be a
    // note. Whether a degree exists depends on its number alone, so a C chord can stand for any
    // other: 10 passes and 2 throws.
    Score::Phrase ReadNotes(Words words) const {
        for (const auto word : words) {
            if (word.find_first_not_of("0123456789") == std::string_view::npos)
                Chord("C").Degree(static_cast<int>(ParseNumber(word)), 0);
            else if (word.size() > 1 || std::string_view("|.-xo").find(word) == std::string_view::npos)
                ParseNote(word);
        }
        return {ReadBars(words)};
    }

    /// "SECTION.PART", and perhaps the semitones by which it moves.
    Score::Phrase Borrow(Words words) const {
        const auto [section, part] = Cut(words[0], '.');
        const auto& phrases = FindSection(section).phrases;
        if (!phrases.contains(part))
            throw SyntaxError("nothing is played by", words[0]);
        Score::Phrase phrase = phrases.at(part);
        // The shift adds to what the phrase already had: one that was moved by 2 and is borrowed
        // with 3 ends at 5.
        if (words.size() > 1)
            phrase.shift += static_cast<int>(ParseNumber(Only(words.subspan(1))));
        return phrase;
    }

    std::vector<Score::Bar> ReadBars(Words words) const {
        // The bar line separates bars, so there is one bar from the start, and a line that begins
        // or ends with "|" has an empty bar, which is refused below.
        std::vector<Score::Bar> bars(1);
        for (const auto word : words) {
            if (word == "|")
                bars.emplace_back();
            else
                bars.back().push_back(word);
        }
        for (const Score::Bar& bar : bars) {
            const int steps = static_cast<int>(bar.size());
            // Steps may split beats or span several: with 4 beats, 1, 2, 4 or 8 steps fit, and 3
            // or 6 do not. Zero is tested first, because it cannot be a divisor.
            if (steps == 0 || (steps % _score.beatsPerBar != 0 && _score.beatsPerBar % steps != 0))
                throw SyntaxError("the steps do not fit the beats in", fmt::to_string(fmt::join(bar, " ")));
        }
        return bars;
    }

    const Score::Section& FindSection(std::string_view name) const {
        // The first section of that name is taken, and it may be the one being read. The reference
        // holds only until another section is added.
        const auto found = std::ranges::find(_score.sections, name, &Score::Section::name);
        if (found == _score.sections.end())
            throw SyntaxError("unknown section", name);
        return *found;
    }

    Score& _score;
    const InstrumentBank& _bank;
    /// The first line for a part replaces what the section copied; further lines add bars.
    std::set<std::string_view> _written;
};

} // namespace

Score Score::Parse(const Source& source, const InstrumentBank& bank) {
    Score score;
    ScoreReader reader(score, bank);
    source.ForEachLine([&](std::string_view keyword, Words rest) { reader.Read(keyword, rest); });

    // This has to wait for the last line, as chords may follow the phrases and later lines may add
    // bars. Eight bars of chords take a phrase of 2 or 4 bars but not of 3. ReadBars gives at
    // least one bar, so the divisor is not zero.
    for (const Section& section : score.sections) {
        for (const auto& [part, phrase] : section.phrases) {
            if (section.chords.empty() || section.chords.size() % phrase.bars.size() != 0)
                throw std::runtime_error(fmt::format("{}: {} bars of {}.{} do not fill {} bars of chords", source.name,
                                                     phrase.bars.size(), section.name, part, section.chords.size()));
        }
    }
    return score;
}

} // namespace synth
