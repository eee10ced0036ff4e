/*
 * Finds the sound in a RIFF/WAVE file that is already in memory. Parse checks the outer header,
 * has FindChunk walk the chunks once for the format and once for the samples, and accepts only a
 * layout that Wav can describe. Nothing is copied, so the caller's bytes must outlive the result.
 */
#include "platform/audio/Wav.h"

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t RIFF_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_CHUNK_SIZE = 16;
constexpr std::uint32_t PCM_ENCODING = 1;
constexpr std::uint32_t MAX_SAMPLE_RATE = 192'000;

// Goes from the last byte to the first, so that the first ends up lowest: 44 AC gives 0xAC44,
// which is 44100.
std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

std::optional<std::string_view> FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = RIFF_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        const auto body = file.substr(at + CHUNK_HEADER_SIZE, size);
        // substr stops at the end of the file, so a body shorter than its stated size is a chunk
        // cut off.
        if (body.size() < size)
            break;
        if (file.substr(at, 4) == name)
            return body;
        // Chunks start at even offsets: after a body of 5 bytes the next header is 8 + 5 + 1 = 14
        // bytes on.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return std::nullopt;
}

} // namespace

std::optional<Wav> Wav::Parse(std::string_view file) {
    if (file.size() < RIFF_HEADER_SIZE || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return std::nullopt;
    const auto format = FindChunk(file, "fmt ");
    const auto data = FindChunk(file, "data");
    if (!format || format->size() < FORMAT_CHUNK_SIZE || !data || data->empty())
        return std::nullopt;

    const auto encoding = LittleEndian(format->substr(0, 2));
    const auto channels = LittleEndian(format->substr(2, 2));
    const auto sampleRate = LittleEndian(format->substr(4, 4));
    const auto bits = LittleEndian(format->substr(14, 2));
    const bool isSupported = encoding == PCM_ENCODING && bits == 8 * BYTES_PER_SAMPLE &&
                             (channels == 1 || channels == 2) && sampleRate > 0 && sampleRate <= MAX_SAMPLE_RATE;
    // The samples must make whole frames, in stereo a multiple of 4 bytes.
    if (!isSupported || data->size() % (channels * BYTES_PER_SAMPLE) != 0)
        return std::nullopt;
    return Wav{static_cast<int>(channels), static_cast<int>(sampleRate), *data};
}

} // namespace platform
