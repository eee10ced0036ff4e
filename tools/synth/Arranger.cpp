/*
 * Turns a score into a finished stereo loop. Each part's step words become strokes timed in beats,
 * the strokes are rendered into one mono buffer, and that buffer is panned into the stereo mix
 * with its echoes before the next part reuses it. Mastering comes last, over the sum. One random
 * generator runs through all parts, so a change to an early part also alters the numbers that
 * later ones draw.
 */
#include "tools/synth/Arranger.h"

#include "tools/synth/Pitch.h"

namespace synth {
namespace {

constexpr float SOFT_STRENGTH = 0.5f;
constexpr float OFFBEAT_STRENGTH = 0.85f;
/// No player hits two notes quite alike.
constexpr float UNEVENNESS = 0.08f;
constexpr int ECHO_COUNT = 3;
constexpr float ECHO_GAIN = 0.33f;
constexpr float ECHO_PAN = 0.7f;
constexpr double USUAL_TAIL_SECONDS = 10;

// Delays a beat by its distance to the nearest whole beat, so whole beats stay put and the half
// beat moves most. With a swing of 1, beat 0.5 becomes 0.5 + 0.5 / 3 = 0.667, a triplet's last
// third.
double Swung(double beat, float swing) {
    const double within = beat - std::floor(beat);
    return beat + swing / 3 * std::min(within, 1 - within);
}

// Letters sort above '9', so a digit means a degree of the chord and the rest are note names. "."
// and "-" sort below it too, so the caller must deal with them first.
std::vector<int> PitchesOf(std::string_view step, const Chord& chord, const Score::Part& part) {
    const int lowest = part.lowest.value_or(static_cast<int>(Note().pitch));
    if (step == "x" || step == "o")
        return part.lowest ? chord.Voicing(lowest) : std::vector{lowest};
    if (step.front() <= '9')
        return {chord.Degree(static_cast<int>(ParseNumber(step)), lowest)};
    return {ParseNote(step)};
}

// The section must have a phrase for this part, or the lookup throws. `firstBar` is the number of
// bars before the section.
void AddSection(std::vector<Stroke>& strokes, const Score& score, const Score::Part& part,
                const Score::Section& section, std::size_t firstBar) {
    const Score::Phrase& phrase = section.phrases.at(part.name);
    bool isHolding = false;
    for (std::size_t bar = 0; bar < section.chords.size(); bar++) {
        const Score::Bar& chords = section.chords[bar];
        // A phrase shorter than its section starts over: two bars under four chords play as 0, 1,
        // 0, 1.
        const Score::Bar& steps = phrase.bars[bar % phrase.bars.size()];
        const auto beatOf = [&](std::size_t step) {
            // Step 3 of 8 in bar 2, with 4 beats to a bar, is (2 * 8 + 3) * 4 / 8 = beat 9.5.
            const auto inSteps = ((firstBar + bar) * steps.size() + step) * score.beatsPerBar;
            return Swung(static_cast<double>(inSteps) / static_cast<double>(steps.size()), score.swing);
        };
        for (std::size_t i = 0; i < steps.size(); i++) {
            if (steps[i] == ".") {
                isHolding = false;
            } else if (steps[i] != "-") {
                // Chords share the bar evenly: with 2 chords and 8 steps, steps 0 to 3 take the
                // first and 4 to 7 the second.
                auto pitches = PitchesOf(steps[i], Chord(chords[i * chords.size() / steps.size()]), part);
                for (int& pitch : pitches)
                    pitch += phrase.shift;
                const bool isOnBeat = i * score.beatsPerBar % steps.size() == 0;
                const float strength = steps[i] == "o" ? SOFT_STRENGTH : isOnBeat ? 1 : OFFBEAT_STRENGTH;
                strokes.push_back({beatOf(i), beatOf(i), std::move(pitches), strength});
                isHolding = true;
            }
            // A "-" lengthens the last stroke, over a bar line as well. After a rest or at the
            // start of a section it stays silent.
            if (isHolding)
                strokes.back().end = beatOf(i + 1);
        }
    }
}

/// Plays one part alone, in mono. A note that comes again is rendered once.
void PlayPart(Samples& mix, const Score& score, const Score::Part& part, Random& random) {
    const double beatSeconds = 60.0 / score.tempo;
    std::map<Note, Samples> played;
    mix.clear();
    for (const Stroke& stroke : StrokesOf(score, part)) {
        // Whole milliseconds keep rounding noise in the beats from making two keys of one note in
        // `played`.
        const auto held = static_cast<float>(std::round((stroke.end - stroke.start) * beatSeconds * part.gate * 1000));
        // Dividing by the root of the note count keeps a chord about as strong as a single note.
        const float gain =
            stroke.strength * (1 + UNEVENNESS * random.Next()) / std::sqrt(static_cast<float>(stroke.pitches.size()));
        double start = stroke.start * beatSeconds;
        for (const int pitch : stroke.pitches) {
            const Note note{static_cast<float>(pitch), held / 1000};
            Samples& sound = played[note];
            if (sound.empty())
                sound = part.instrument->Play(note, random);
            MixInto(mix, sound, SampleCount(start), gain);
            start += part.strumSeconds;
        }
    }
}

// Keeps the power equal across the field: pan -1 is left only, 0 gives each side 0.707, and 1 is
// right only.
void Place(Channels& stereo, const Samples& sound, double seconds, float gain, float pan) {
    const float angle = (pan + 1) * PI / 4;
    MixInto(stereo[0], sound, SampleCount(seconds), gain * std::cos(angle));
    MixInto(stereo[1], sound, SampleCount(seconds), gain * std::sin(angle));
}

} // namespace

std::vector<Stroke> StrokesOf(const Score& score, const Score::Part& part) {
    std::vector<Stroke> strokes;
    std::size_t bar = 0;
    for (const Score::Section& section : score.sections) {
        if (section.phrases.contains(part.name))
            AddSection(strokes, score, part, section, bar);
        // Bars count even where the part has no phrase, so that it rests there and comes back in
        // time.
        bar += section.chords.size();
    }
    return strokes;
}

Channels Arrange(const Score& score) {
    const double beatSeconds = 60.0 / score.tempo;
    Mastering mastering = score.mastering;
    for (const Score::Section& section : score.sections)
        mastering.loopSeconds += static_cast<double>(section.chords.size()) * score.beatsPerBar * beatSeconds;

    Channels stereo(2);
    Samples sound;
    for (Samples* samples : {&stereo[0], &stereo[1], &sound})
        samples->reserve(SampleCount(mastering.loopSeconds + USUAL_TAIL_SECONDS));
    Random random;
    for (const Score::Part& part : score.parts) {
        PlayPart(sound, score, part, random);
        float gain = Amplitude(part.decibels);
        Place(stereo, sound, 0, gain, part.pan);
        // Echoes go left, right, left, at 0.33, 0.109 and 0.036 of the part's gain.
        for (int echo = 1; part.echoBeats > 0 && echo <= ECHO_COUNT; echo++) {
            gain *= ECHO_GAIN;
            Place(stereo, sound, echo * part.echoBeats * beatSeconds, gain, echo % 2 ? -ECHO_PAN : ECHO_PAN);
        }
    }
    mastering.Apply(stereo);
    return stereo;
}

} // namespace synth
