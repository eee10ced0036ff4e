/*
 * Turns the words of an instrument's line into a layer. The wave's name makes a layer with default
 * settings, and each `key=value` word is then looked up in a table of functions that parse the
 * value and store it. An unknown key throws, while an unknown wave gives nothing and leaves the
 * decision to the caller.
 */
#include "tools/synth/Layer.h"

#include "tools/synth/Pitch.h"

#include <map>

namespace synth {
namespace {

const std::map<std::string_view, Wave> WAVES = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},     {"pulse", Wave::Pulse},
    {"fm", Wave::Fm},     {"pluck", Wave::Pluck},       {"noise", Wave::Noise},
};

/// The resonances of a grown person's mouth, in hertz. "m" is the closed mouth and "r" the vowel of "her".
const std::map<std::string_view, std::array<float, Layer::FORMANT_COUNT>> VOWELS = {
    {"a", {760, 1200, 2600}}, {"ae", {680, 1700, 2500}}, {"e", {480, 1950, 2600}}, {"i", {300, 2300, 3000}},
    {"o", {500, 860, 2500}},  {"u", {320, 720, 2400}},   {"r", {500, 1350, 1800}}, {"m", {230, 420, 1900}},
};

// Parses the text once per formant, each time reading a vowel's name as that formant's frequency.
// "a,i" gives the curves 760 to 300, 1200 to 2300 and 2600 to 3000, all with the same timing.
void SetVowels(Layer& layer, std::string_view text) {
    for (int formant = 0; formant < Layer::FORMANT_COUNT; formant++) {
        layer.formants[formant] = Curve(text, [formant](std::string_view name) {
            const auto vowel = VOWELS.find(name);
            if (vowel == VOWELS.end())
                throw SyntaxError("unknown vowel", name);
            return vowel->second[formant];
        });
    }
}

// "5:0.3" is 5 hertz with a depth of 0.3.
Layer::Wobble ParseWobble(std::string_view text) {
    const auto [hertz, depth] = Cut(text, ':');
    return {ParsePositive(hertz), ParseNumber(depth)};
}

// A constructor cannot be a template argument, so this function stands in for it in the table
// below.
Curve ParseCurve(std::string_view text) {
    return Curve(text);
}

// Points are read as pitches, so the straight lines between them run in pitch and not in hertz.
Curve ParseSweep(std::string_view text) {
    return Curve(text, ParsePitch);
}

// Field and parser are template arguments, which gives every setting a plain function of one
// signature that fits the table.
template <auto member, auto parse>
void Assign(Layer& layer, std::string_view text) {
    layer.*member = parse(text);
}

// A new setting needs an entry here besides its field. Those read by ParseSweep take pitches;
// bend, index and level take plain numbers.
const std::map<std::string_view, void (*)(Layer&, std::string_view)> SETTINGS = {
    {"for", Assign<&Layer::seconds, ParsePositive>},
    {"gain", Assign<&Layer::gain, ParsePositive>},
    {"pitch", Assign<&Layer::pitch, ParseSweep>},
    {"bend", Assign<&Layer::bend, ParseCurve>},
    {"vibrato", Assign<&Layer::vibrato, ParseWobble>},
    {"jitter", Assign<&Layer::jitter, ParsePositive>},
    {"width", Assign<&Layer::width, ParsePositive>},
    {"ratio", Assign<&Layer::ratio, ParsePositive>},
    {"index", Assign<&Layer::index, ParseCurve>},
    {"breath", Assign<&Layer::breath, ParsePositive>},
    {"lowpass", Assign<&Layer::lowpass, ParseSweep>},
    {"bandpass", Assign<&Layer::bandpass, ParseSweep>},
    {"highpass", Assign<&Layer::highpass, ParseSweep>},
    {"q", Assign<&Layer::resonance, ParsePositive>},
    {"vowel", SetVowels},
    {"size", Assign<&Layer::size, ParsePositive>},
    {"attack", Assign<&Layer::attack, ParsePositive>},
    {"decay", Assign<&Layer::decay, ParsePositive>},
    {"sustain", Assign<&Layer::sustain, ParsePositive>},
    {"release", Assign<&Layer::release, ParsePositive>},
    {"level", Assign<&Layer::level, ParseCurve>},
    {"tremolo", Assign<&Layer::tremolo, ParseWobble>},
};

} // namespace

std::optional<Layer> Layer::OfWave(std::string_view name) {
    const auto wave = WAVES.find(name);
    if (wave == WAVES.end())
        return std::nullopt;
    return Layer{.wave = wave->second};
}

void Layer::Set(std::string_view setting) {
    const auto [key, value] = Cut(setting, '=');
    const auto known = SETTINGS.find(key);
    if (known == SETTINGS.end())
        throw SyntaxError("unknown setting", key);
    known->second(*this, value);
}

} // namespace synth
