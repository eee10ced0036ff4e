/*
 * Checks Ogg Vorbis files held in memory and decodes them to 16-bit samples.
 * `VorbisTrack::Inspect` walks the pages and their checksums without decoding, and takes the
 * format and length from the headers. `VorbisDecoder` opens the same bytes through vorbisfile,
 * whose callbacks read from a `Reader` instead of a file on disk. It counts its own frame in
 * `_frame`, which `Seek` sets and `Read` advances, and uses it to tell the track's end from
 * damage.
 */
#include "platform/audio/Vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr int HIGHEST_SAMPLE_RATE = 192'000;

constexpr std::size_t PAGE_HEADER_BYTES = 27;
constexpr int BEGINS_STREAM = 2, ENDS_STREAM = 4;
/// The identification header: its type, the codec's name and version, the channels and the sample rate.
constexpr std::string_view IDENTIFICATION = "\x01vorbis\0\0\0\0";
constexpr std::size_t IDENTIFICATION_BYTES = 16;

// Runs from the last byte to the first, so the bytes 44 ac 00 00 give 0xac44, which is 44100.
// `bytes` must hold at least `sizeof(T)` of them.
template <typename T>
T LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<T>(value);
}

/// Ogg's checksum: the polynomial 0x04c11db7, highest bit first, from zero. Eight bytes a step, since a track is
/// checked in the frame that starts it.
class Checksum {
public:
    void Add(std::string_view bytes) {
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t left = bytes.size();
        for (; left >= 8; left -= 8, at += 8) {
            // The running value overlaps only the first four bytes. After that each byte counts on
            // its own: the first has seven more behind it and so uses `TABLES[7]`, the last uses
            // `TABLES[0]`.
            const std::uint32_t word =
                _value ^ (std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3]);
            _value = TABLES[7][word >> 24] ^ TABLES[6][word >> 16 & 0xff] ^ TABLES[5][word >> 8 & 0xff] ^
                     TABLES[4][word & 0xff] ^ TABLES[3][at[4]] ^ TABLES[2][at[5]] ^ TABLES[1][at[6]] ^ TABLES[0][at[7]];
        }
        // The last bytes, seven at most, go one by one. The result doesn't depend on how the input
        // is split between calls, which `ReadPage` relies on.
        for (; left > 0; left--, at++)
            _value = _value << 8 ^ TABLES[0][(_value >> 24) ^ *at];
    }

    std::uint32_t value() const { return _value; }

private:
    /// The checksum of each byte followed by so many zeros.
    using Tables = std::array<std::array<std::uint32_t, 256>, 8>;
    static constexpr Tables TABLES = [] {
        Tables tables{};
        for (std::uint32_t byte = 0; byte < 256; byte++) {
            std::uint32_t value = byte << 24;
            for (int bit = 0; bit < 8; bit++)
                value = value & 0x8000'0000 ? value << 1 ^ 0x04c1'1db7 : value << 1;
            tables[0][byte] = value;
        }
        // One more zero byte is one more step of the checksum on the table before. For byte 1,
        // 0x04c11db7 becomes 0xc11db700 ^ 0x130476dc = 0xd219c1dc.
        for (std::size_t zeros = 1; zeros < tables.size(); zeros++) {
            for (std::size_t byte = 0; byte < 256; byte++) {
                const std::uint32_t before = tables[zeros - 1][byte];
                tables[zeros][byte] = before << 8 ^ tables[0][before >> 24];
            }
        }
        return tables;
    }();

    std::uint32_t _value = 0;
};

// `body` points into the file's own bytes, so a page must not outlive them. `bytes` counts header
// and body together, the step to the next page.
struct Page {
    int flags = 0;
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
    std::uint32_t number = 0;
    std::string_view body;
    std::size_t bytes = 0;
};

/// The page that begins at `at`: nothing when it runs past the end or its checksum is wrong.
std::optional<Page> ReadPage(std::string_view file, std::size_t at) {
    const std::string_view rest = file.substr(at);
    if (rest.size() < PAGE_HEADER_BYTES || !rest.starts_with(std::string_view("OggS\0", 5)))
        return std::nullopt;
    // Byte 26 counts the segments, and a size byte for each follows. Three segments of 255, 255
    // and 10 make a header of 30 bytes and a body of 520.
    const std::size_t headerBytes = PAGE_HEADER_BYTES + static_cast<unsigned char>(rest[26]);
    if (rest.size() < headerBytes)
        return std::nullopt;
    std::size_t bodyBytes = 0;
    for (std::size_t segment = PAGE_HEADER_BYTES; segment < headerBytes; segment++)
        bodyBytes += static_cast<unsigned char>(rest[segment]);
    if (rest.size() - headerBytes < bodyBytes)
        return std::nullopt;
    // The checksum covers the header with its own field as zeros.
    Checksum checksum;
    // Bytes 22 to 25 are the checksum field itself, so four zeros stand in for them.
    checksum.Add(rest.substr(0, 22));
    checksum.Add(std::string_view("\0\0\0\0", 4));
    checksum.Add(rest.substr(26, headerBytes - 26 + bodyBytes));
    if (checksum.value() != LittleEndian<std::uint32_t>(rest.substr(22, 4)))
        return std::nullopt;
    return Page{static_cast<unsigned char>(rest[5]),
                LittleEndian<std::int64_t>(rest.substr(6, 8)),
                LittleEndian<std::uint32_t>(rest.substr(14, 4)),
                LittleEndian<std::uint32_t>(rest.substr(18, 4)),
                rest.substr(headerBytes, bodyBytes),
                headerBytes + bodyBytes};
}

} // namespace

/// A file in memory, as the decoder reads one.
struct VorbisDecoder::Reader {
    // Copies no more than is left and returns whole items, so at the end it returns 0, as `fread`
    // would.
    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& reader = *static_cast<Reader*>(source);
        const std::size_t bytes = std::min(size * count, reader.bytes.size() - reader.at);
        std::memcpy(into, reader.bytes.data() + reader.at, bytes);
        reader.at += bytes;
        return size == 0 ? 0 : bytes / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<Reader*>(source);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at)
                                                      : static_cast<ogg_int64_t>(reader.bytes.size());
        // Standing just past the last byte is allowed, since seeking to the end and asking `Tell`
        // gives the size. A refused seek leaves `at` alone.
        if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(reader.bytes.size()))
            return -1;
        reader.at = static_cast<std::size_t>(base + offset);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

    std::string_view bytes;
    std::size_t at = 0;
};

// `reader` views the string that `bytes` keeps alive, so `bytes` is declared first. The decoder
// holds a pointer to `reader`, so a `File` must not move once opened.
struct VorbisDecoder::File {
    explicit File(std::shared_ptr<const std::string> bytes) : bytes(std::move(bytes)), reader{*this->bytes} {}

    ~File() {
        if (isOpen)
            ov_clear(&vorbis);
    }

    bool Open() {
        // There is no close callback, because the memory belongs to `bytes`.
        constexpr ov_callbacks CALLBACKS{Reader::Read, Reader::Seek, nullptr, Reader::Tell};
        isOpen = ov_open_callbacks(&reader, &vorbis, nullptr, 0, CALLBACKS) == 0;
        return isOpen;
    }

    std::shared_ptr<const std::string> bytes;
    Reader reader;
    OggVorbis_File vorbis{};
    bool isOpen = false;
};

// Every byte belongs to an intact page of one stream, the pages are numbered in order, and the last ends the stream.
// The first holds the identification header, and the last's granule position is the length.
std::optional<VorbisTrack> VorbisTrack::Inspect(const std::shared_ptr<const std::string>& file) {
    std::optional<VorbisTrack> track;
    std::uint32_t serial = 0;
    bool hasEnded = false;
    for (std::size_t at = 0, number = 0; at < file->size(); number++) {
        const auto page = ReadPage(*file, at);
        // `hasEnded` still describes the page before, so anything after the ending page is
        // refused.
        if (!page || hasEnded || page->number != number)
            return std::nullopt;
        if (number == 0) {
            const std::string_view& body = page->body;
            if (!(page->flags & BEGINS_STREAM) || body.size() < IDENTIFICATION_BYTES ||
                !body.starts_with(IDENTIFICATION))
                return std::nullopt;
            track = VorbisTrack{static_cast<unsigned char>(body[11]),
                                static_cast<int>(LittleEndian<std::uint32_t>(body.substr(12, 4)))};
            serial = page->serial;
        } else if (page->serial != serial || (page->flags & BEGINS_STREAM)) {
            return std::nullopt;
        }
        hasEnded = page->flags & ENDS_STREAM;
        // Overwritten by every page, so the last one's value stays as the length.
        track->frameCount = page->granule;
        at += page->bytes;
    }
    // An empty file never enters the loop and fails here for want of a track, and a file cut off
    // between pages fails for want of an ending page. A rate too large for `int` turns negative in
    // the cast and is refused as well.
    const bool isSound = track && hasEnded && (track->channels == 1 || track->channels == 2) && track->sampleRate > 0 &&
                         track->sampleRate <= HIGHEST_SAMPLE_RATE && track->frameCount > 0;
    return isSound ? track : std::nullopt;
}

VorbisDecoder::VorbisDecoder(std::shared_ptr<const std::string> file) : _file(std::make_unique<File>(std::move(file))) {
    // A chained file could change its format midway, while `_track` describes a single one.
    // Throwing here still frees `_file`.
    if (!_file->Open() || ov_streams(&_file->vorbis) != 1)
        throw std::runtime_error("not an Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&_file->vorbis, 0);
    _track = {info->channels, static_cast<int>(info->rate), ov_pcm_total(&_file->vorbis, 0)};
    if ((_track.channels != 1 && _track.channels != 2) || _track.sampleRate <= 0 ||
        _track.sampleRate > HIGHEST_SAMPLE_RATE || _track.frameCount <= 0)
        throw std::runtime_error("not a track of sound");
}

VorbisDecoder::~VorbisDecoder() = default;

bool VorbisDecoder::Seek(std::int64_t frame) {
    // `_frame` moves only when the seek worked, so that `Read` can trust it for what is left.
    if (ov_pcm_seek(&_file->vorbis, frame) != 0)
        return false;
    _frame = frame;
    return true;
}

std::optional<std::size_t> VorbisDecoder::Read(std::span<std::int16_t> samples) {
    const auto channels = static_cast<std::size_t>(_track.channels);
    // Never asks past the track's end. With 100 frames left and room for 2205 it reads 100, and
    // the next call returns 0, which means the end and not a failure.
    const std::size_t wanted = std::min<std::size_t>(samples.size() / channels, _track.frameCount - _frame);
    std::size_t frames = 0;
    while (frames < wanted) {
        int section = 0;
        // `ov_read` may return less than asked, hence the loop. The arguments 0, 2, 1 ask for
        // little-endian, two-byte, signed samples.
        const long bytes =
            ov_read(&_file->vorbis, reinterpret_cast<char*>(samples.data() + frames * channels),
                    static_cast<int>((wanted - frames) * channels * sizeof(std::int16_t)), 0, 2, 1, &section);
        // Running out before `wanted` means the data is shorter than the track's length. It counts
        // as damage, and without this check the loop would never finish.
        if (bytes < 0 || (bytes == 0 && frames < wanted))
            return std::nullopt;
        frames += static_cast<std::size_t>(bytes) / (channels * sizeof(std::int16_t));
    }
    _frame += static_cast<std::int64_t>(frames);
    return frames;
}

} // namespace platform
