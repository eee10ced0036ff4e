#pragma once

#include "platform/Resources.h"
#include "platform/audio/OpenAlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

/// Stands in for the compiled assets: every sound is a steady tone, unless `files` says otherwise.
class TestTones final : public platform::Resources {
public:
    static constexpr float AMPLITUDE = 0.25f;

    explicit TestTones(float seconds) : Resources(""), tone(ToneFile(seconds)) {}

    std::unique_ptr<platform::ResourceRead> Open(std::string_view path) const override {
        reads.emplace_back(path);
        const auto special = files.find(std::string(path));
        return platform::ResourceRead::Done(special == files.end() ? tone : special->second);
    }

    const std::string tone;
    std::map<std::string, std::optional<std::string>> files;
    mutable std::vector<std::string> reads;

private:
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
