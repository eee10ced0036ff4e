#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

/// The sound inside a WAV file: 16-bit PCM, mono or stereo. It points into the file's bytes.
struct Wav {
    static constexpr int BYTES_PER_SAMPLE = 2;

    int channels = 0;
    int sampleRate = 0;
    /// Little-endian samples, the channels interleaved.
    std::string_view pcm;

    /// Nothing when the file is damaged, empty or of another format.
    static std::optional<Wav> Parse(std::string_view file);

    std::size_t frameCount() const { return pcm.size() / (channels * BYTES_PER_SAMPLE); }
    float seconds() const { return static_cast<float>(frameCount()) / sampleRate; }
};

} // namespace platform
