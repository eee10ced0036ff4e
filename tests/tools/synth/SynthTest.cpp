/*
 * Renders short recipes and a small score and checks what comes out: pitch and aliasing by
 * measuring single frequencies, chance by comparing encoded bytes, scores by listing their
 * strokes, and faults by their messages. The fixture's bank holds the one instrument, "beep", that
 * the scores play.
 */
#include "tools/synth/Arranger.h"
#include "tools/synth/Recipe.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <complex>

namespace synth {
namespace {

struct Synth : testing::Test {
    const InstrumentBank bank{{"bank", "instrument beep\nsine decay=0.2"}};
};

/// The amplitude of one frequency.
double Strength(const Samples& samples, double hertz) {
    std::complex<double> sum;
    const auto count = static_cast<double>(samples.size());
    for (double i = 0; const float sample : samples) {
        // The factor 1 - cos is a window that fades both ends to zero, so that a strong tone does
        // not leak into the frequencies measured beside it. Its mean is 1, so the result still
        // reads as a sine's amplitude.
        sum += std::polar(1 - std::cos(2 * PI * i / count), 2 * PI * hertz * i / SAMPLE_RATE) * double{sample};
        i++;
    }
    return 2 * std::abs(sum) / count;
}

TEST_F(Synth, EveryWaveIsInTuneAndFreeOfAliases) {
    constexpr double A6 = 1760;
    constexpr double TEN_CENTS = 1.0058;
    for (const std::string wave : {"sine", "triangle", "saw", "pulse", "fm", "pluck"}) {
        const Samples tone = RenderRecipe({"tone", wave + " notes=A6 for=0.3"}, bank)[0];
        const double fundamental = Strength(tone, A6);
        EXPECT_GT(fundamental, Strength(tone, A6 * TEN_CENTS)) << wave;
        EXPECT_GT(fundamental, Strength(tone, A6 / TEN_CENTS)) << wave;
        // Where the eleventh harmonic would fold back.
        EXPECT_LT(Strength(tone, SAMPLE_RATE - 11 * A6), fundamental / 1000) << wave;
    }
}

TEST_F(Synth, ChanceGivesTheSameBytesEveryTime) {
    const Source source{"rain", "noise times=5 every=0.02 scatter=0.02:3\nsaw jitter=2"};
    EXPECT_TRUE(EncodeWav(RenderRecipe(source, bank)) == EncodeWav(RenderRecipe(source, bank)));
}

TEST_F(Synth, AScoreTurnsStepsIntoNotes) {
    const Source source{"score", R"(beats 2
        swing 1
        part p beep from=E2
        section a
        chords Am | C/G F7
        p 1 - - 10 | - 1 . x
        section b like a
        p C4 .
        section c like a
        p like b.p +7)"};
    // Four steps share a bar of two beats, and the swing moves the offbeats to two thirds, so the
    // first note is held from 0 to 1.67. The 10 over Am is C4, 60, and is held across the bar
    // line. Section b's single bar is played twice to fill two.
    const Score score = Score::Parse(source, bank);
    std::vector<std::string> played;
    for (const auto& stroke : StrokesOf(score, score.parts[0]))
        played.push_back(fmt::format("{:.3g}-{:.3g} {}", stroke.start, stroke.end, fmt::join(stroke.pitches, ",")));
    EXPECT_THAT(played, testing::ElementsAre("0-1.67 45", "1.67-2.67 60", "2.67-3 43", "3.67-4 41,45,48,51", "4-5 60",
                                             "6-7 60", "8-9 67", "10-11 67"));
    // Three sections of two bars with two beats each make 12 beats, which last 6 seconds.
    EXPECT_EQ(Arrange(score)[0].size(), 6u * SAMPLE_RATE);
}

TEST_F(Synth, ABadSourceIsRefusedWithItsPlace) {
    using testing::HasSubstr, testing::ThrowsMessage;
    const std::pair<std::string, std::string> recipes[] = {
        {"sine\nsine colour=red", "x:2: unknown setting 'colour'"},
        {"saw pitch=100,H4", "x:1: expected a note name"},
        {"saw for=0", "x:1: expected a number above zero"},
        {"beep attack=1", "x:1: an instrument has no setting"},
        {"# Nothing.", "silent"},
    };
    for (const auto& [text, error] : recipes) {
        const Source source{"x", text};
        EXPECT_THAT([&] { RenderRecipe(source, bank); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
    const std::pair<std::string, std::string> sections[] = {
        {"chords C9", "x:3: unknown chord"},      {"p C4 D4 E4", "x:3: the steps do not fit"},
        {"p 1 2", "x:3: a chord has no degree"},  {"q x", "x:3: unknown part"},
        {"p like a.p", "x:3: nothing is played"}, {"chords C | F | G\np 1 | 5", "2 bars of a.p do not fill 3"},
    };
    for (const auto& [text, error] : sections) {
        const Source source{"x", "part p beep\nsection a\n" + text};
        EXPECT_THAT([&] { Score::Parse(source, bank); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
}

} // namespace
} // namespace synth
