/*
 * Renders a recipe into one channel. A line that sets neither the loop nor the mastering becomes a
 * Line, which is mixed in at once and then dropped. Mastering runs after the last line, so its
 * settings may stand anywhere in the recipe. All lines draw from one random generator, so their
 * order affects the sound.
 */
#include "tools/synth/Recipe.h"

#include "tools/synth/Pitch.h"

namespace synth {
namespace {

/// One line of a recipe: a wave or an instrument, and when and at which pitches it sounds.
class Line {
public:
    Line(std::string_view name, Words settings, const InstrumentBank& bank) {
        const auto layer = Layer::OfWave(name);
        // A wave's name wins over an instrument's. The instrument is copied, so the bank stays as
        // it is.
        _instrument = layer ? Instrument{{*layer}} : bank.Find(name);
        for (const auto setting : settings)
            Set(setting, layer.has_value());
    }

    void PlayInto(Samples& mix, Random& random) const {
        // Lengths and gains do not add strokes; they only repeat over those that the other lists
        // or `times` call for.
        const auto count = _times.value_or(std::max({_starts.size(), _notes.size(), _shifts.size()}));
        for (std::size_t stroke = 0; stroke < count; stroke++) {
            const auto pick = [stroke](const std::vector<float>& list) { return list[stroke % list.size()]; };
            // The absolute value lets a stroke come late but not early, while its pitch may stray
            // both ways. Both numbers are drawn even without scatter, so setting it does not shift
            // the random sequence.
            const float lateness = _scatterSeconds * std::abs(random.Next());
            const float shift = pick(_shifts) + _scatterSemitones * random.Next();
            // The integer division counts finished rounds of the starts. Starts of 0 and 0.5,
            // every 2 seconds, 5 times, give 0, 0.5, 2, 2.5 and 4.
            const float start = pick(_starts) + _every * static_cast<float>(stroke / _starts.size()) + lateness;
            const Samples sound = Shifted(shift).Play({pick(_notes) + shift, pick(_lengths)}, random);
            MixInto(mix, sound, SampleCount(start), pick(_gains));
        }
    }

private:
    void Set(std::string_view setting, bool isPlainWave) {
        const auto [key, value] = Cut(setting, '=');
        if (key == "at") {
            _starts = ParseList(value);
        } else if (key == "for") {
            _lengths = ParseList(value, ParsePositive);
        } else if (key == "gain") {
            _gains = ParseList(value);
        } else if (key == "notes") {
            _notes = ParseList(value, ParsePitch);
        } else if (key == "shift") {
            _shifts = ParseList(value);
        } else if (key == "times") {
            _times = static_cast<std::size_t>(ParsePositive(value));
        } else if (key == "every") {
            _every = ParsePositive(value);
        } else if (key == "scatter") {
            const auto [seconds, semitones] = Cut(value, ':');
            _scatterSeconds = ParseNumber(seconds);
            _scatterSemitones = ParseNumber(semitones);
        } else if (isPlainWave) {
            // These keys are tried first, so only what none of them matches reaches the wave's
            // single layer.
            _instrument.layers[0].Set(setting);
        } else {
            throw SyntaxError("an instrument has no setting", key);
        }
    }

    /// Layers with a pitch of their own ignore the note, but follow a shift.
    Instrument Shifted(float semitones) const {
        // Each stroke raises a fresh copy; otherwise the shifts would add up from stroke to
        // stroke.
        Instrument shifted = _instrument;
        for (Layer& layer : shifted.layers)
            layer.pitch.Raise(semitones);
        return shifted;
    }

    Instrument _instrument;
    // The lists start with one entry each, because strokes pick from them modulo their size.
    std::vector<float> _starts{0};
    std::vector<float> _lengths{Note().seconds};
    std::vector<float> _gains{1};
    std::vector<float> _notes{Note().pitch};
    std::vector<float> _shifts{0};
    std::optional<std::size_t> _times;
    float _every = 0;
    float _scatterSeconds = 0;
    float _scatterSemitones = 0;
};

} // namespace

Channels RenderRecipe(const Source& source, const InstrumentBank& bank) {
    Channels channels(1);
    Mastering mastering;
    Random random;
    source.ForEachLine([&](std::string_view keyword, Words rest) {
        if (keyword == "loop")
            mastering.loopSeconds = ParsePositive(Only(rest));
        else if (!mastering.Parse(keyword, rest))
            Line(keyword, rest, bank).PlayInto(channels[0], random);
    });
    mastering.Apply(channels);
    return channels;
}

bool IsLoopRecipe(const Source& source) {
    bool isLoop = false;
    // Looks at keywords only, so nothing is rendered and the `loop` line may stand anywhere.
    source.ForEachLine([&](std::string_view keyword, Words) { isLoop = isLoop || keyword == "loop"; });
    return isLoop;
}

} // namespace synth
