#pragma once

#include "platform/Resources.h"
#include "platform/audio/OpenAlAudio.h"
#include "tools/synth/Vorbis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

/// Stands in for the compiled assets: every sound is a steady tone, unless `files` says otherwise. A WAV file is mono,
/// and an Ogg Vorbis one a seamless stereo loop.
class TestTones final : public platform::Resources {
public:
    static constexpr float AMPLITUDE = 0.25f;
    /// A whole number of its waves fits in every length that the tests use.
    static constexpr double LOOP_HERTZ = 440;

    explicit TestTones(float seconds) : Resources(""), tone(ToneFile(seconds)), loop(LoopFile(seconds)) {}

    std::unique_ptr<platform::ResourceRead> Open(std::string_view path) const override {
        reads.emplace_back(path);
        const auto special = files.find(std::string(path));
        if (special != files.end())
            return platform::ResourceRead::Done(special->second);
        return platform::ResourceRead::Done(path.ends_with(".ogg") ? loop : tone);
    }

    const std::string tone;
    const std::string loop;
    std::map<std::string, std::optional<std::string>> files;
    mutable std::vector<std::string> reads;

private:
    static std::string LoopFile(float seconds) {
        synth::Samples wave(static_cast<std::size_t>(std::lround(seconds * synth::SAMPLE_RATE)));
        for (std::size_t i = 0; i < wave.size(); i++)
            wave[i] =
                static_cast<float>(std::sin(2 * std::numbers::pi * LOOP_HERTZ * i / synth::SAMPLE_RATE)) * AMPLITUDE;
        return synth::EncodeVorbisLoop({wave, wave});
    }

    static std::string ToneFile(float seconds) {
        constexpr std::uint32_t RATE = 8000;
        const auto count = static_cast<std::uint32_t>(seconds * RATE);
        std::string file;
        const auto put = [&file](auto... values) {
            (file.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        file += "RIFF";
        put(36 + count * 2);
        file += "WAVEfmt ";
        put(16, std::int16_t{1}, std::int16_t{1}, RATE, RATE * 2, std::int16_t{2}, std::int16_t{16});
        file += "data";
        put(count * 2);
        for (std::uint32_t i = 0; i < count; i++)
            put(static_cast<std::int16_t>(std::sin(i * 0.3) * AMPLITUDE * INT16_MAX));
        return file;
    }
};

/// The peak on each side during the next `seconds` of output.
inline platform::LoopbackAudio::Frame Listen(platform::LoopbackAudio& audio, float seconds) {
    platform::LoopbackAudio::Frame peak{};
    for (const auto [left, right] : audio.Render(seconds))
        peak = {std::max(peak.left, std::abs(left)), std::max(peak.right, std::abs(right))};
    return peak;
}
