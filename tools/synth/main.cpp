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
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush())
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr,
                   "usage: vivar-synth INSTRUMENTS.bank (EFFECT.sound | TRACK.score) (OUTPUT.wav | OUTPUT.ogg)\n");
        return 2;
    }
    const synth::InstrumentBank bank(ReadSource(argv[1]));
    const synth::Source source = ReadSource(argv[2]);
    const bool isScore = source.name.ends_with(".score");
    const auto channels = isScore ? Arrange(synth::Score::Parse(source, bank)) : RenderRecipe(source, bank);
    const std::filesystem::path output = argv[3];
    WriteFile(output, output.extension() == ".ogg" ? synth::EncodeVorbisLoop(channels) : synth::EncodeWav(channels));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
