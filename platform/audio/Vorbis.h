#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

/// What an Ogg Vorbis file holds.
struct VorbisTrack {
    int channels = 0;
    int sampleRate = 0;
    /// Exactly as many as the last page's granule position says.
    std::int64_t frameCount = 0;

    /// Nothing unless the file is one whole stream of mono or stereo sound: every page is present, intact and in
    /// order, and the last one ends the stream. This checks every byte of the file but sets up no decoder.
    static std::optional<VorbisTrack> Inspect(const std::shared_ptr<const std::string>& file);

    float seconds() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
};

/// Decodes a file that `VorbisTrack::Inspect` accepted, a piece at a time, into 16-bit samples, the channels
/// interleaved. It holds the file while it lives.
class VorbisDecoder {
public:
    /// Throws `std::runtime_error` when the file cannot be opened after all.
    explicit VorbisDecoder(std::shared_ptr<const std::string> file);
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    const VorbisTrack& track() const { return _track; }
    /// The next frame that `Read` gives.
    std::int64_t frame() const { return _frame; }

    /// Moves to the frame, exactly. False when the stream is damaged there.
    bool Seek(std::int64_t frame);
    /// Fills `samples` from the next frame on, up to the end of the track and no further. Gives the frames that it
    /// wrote, zero at the end, and nothing when the stream is damaged.
    std::optional<std::size_t> Read(std::span<std::int16_t> samples);

private:
    struct Reader;
    struct File;

    std::unique_ptr<File> _file;
    VorbisTrack _track;
    std::int64_t _frame = 0;
};

} // namespace platform
