/*
 * Command-line entry that turns one sound description into one audio file. It reads the instrument
 * bank first, because both scores and recipes are built against it, then the source, whose file
 * ending picks the path. A score is arranged and encoded as a loop; anything else is rendered as
 * an effect, whose length decides between WAV and Ogg Vorbis. Failures below arrive as exceptions
 * and end in `main` as a message and exit code 1.
 */
#include "tools/synth/Arranger.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Score.h"
#include "tools/synth/Vorbis.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

synth::Source ReadSource(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return {path.string(), text.str()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // A bare file name has an empty parent path, so the path is made absolute first to give
    // `create_directories` a real directory.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out errors that the buffer would hold back until the
    // destructor, which reports none.
    if (!(file << bytes).flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

/// Writes an effect to `output`, or, when it is long enough to be held compressed, next to it as an Ogg Vorbis file,
/// and removes the other kind that an earlier build may have left there.
void WriteEffect(std::filesystem::path output, const synth::Channels& channels, bool isLoop) {
    const bool isCompressed = channels.front().size() >= synth::SHORTEST_COMPRESSED_EFFECT;
    // Copied before the extension changes, so the two paths differ: for `a.wav`, a long effect
    // writes `a.ogg` and removes `a.wav`, a short one the reverse.
    std::filesystem::path other = output;
    (isCompressed ? output : other).replace_extension(".ogg");
    // A file that does not exist is no error here.
    std::filesystem::remove(other);
    if (!isCompressed)
        return WriteFile(output, synth::EncodeWav(channels));
    WriteFile(output, isLoop ? synth::EncodeVorbisLoop(channels) : synth::EncodeVorbisEffect(channels));
}

constexpr const char* USAGE = "Usage: vivar-synth INSTRUMENTS.bank (EFFECT.sound OUTPUT.wav | TRACK.score OUTPUT.ogg)\n"
                              "An effect of half a second or more is written as OUTPUT.ogg instead.\n";

} // namespace

int main(int argc, char** argv) try {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        fmt::print("{}", USAGE);
        return 0;
    }
    // Wrong usage exits with 2, apart from the 1 of a failed build.
    if (argc != 4) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    const synth::InstrumentBank bank(ReadSource(argv[1]));
    const synth::Source source = ReadSource(argv[2]);
    const bool isScore = source.name.ends_with(".score");
    const std::filesystem::path output = argv[3];
    if (isScore)
        WriteFile(output, synth::EncodeVorbisLoop(Arrange(synth::Score::Parse(source, bank))));
    else
        WriteEffect(output, RenderRecipe(source, bank), synth::IsLoopRecipe(source));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
