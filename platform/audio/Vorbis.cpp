#include "platform/audio/Vorbis.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr int HIGHEST_SAMPLE_RATE = 192'000;

/// Every byte belongs to an intact page, the pages are numbered in order, and the last one ends the stream.
bool IsWhole(std::string_view file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    std::size_t pageBytes = 0;
    bool hasEnded = false, isIntact = true;
    long pages = 0;
    ogg_page page;
    for (int result; (result = ogg_sync_pageout(&sync, &page)) != 0;) {
        isIntact = isIntact && result == 1 && !hasEnded && (result != 1 || ogg_page_pageno(&page) == pages++);
        if (result == 1) {
            pageBytes += static_cast<std::size_t>(page.header_len + page.body_len);
            hasEnded = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    return isIntact && hasEnded && pageBytes == file.size();
}

} // namespace

/// A file in memory, as the decoder reads one.
struct VorbisDecoder::Reader {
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
        if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(reader.bytes.size()))
            return -1;
        reader.at = static_cast<std::size_t>(base + offset);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

    std::string_view bytes;
    std::size_t at = 0;
};

struct VorbisDecoder::File {
    explicit File(std::shared_ptr<const std::string> bytes) : bytes(std::move(bytes)), reader{*this->bytes} {}

    ~File() {
        if (isOpen)
            ov_clear(&vorbis);
    }

    bool Open() {
        constexpr ov_callbacks CALLBACKS{Reader::Read, Reader::Seek, nullptr, Reader::Tell};
        isOpen = ov_open_callbacks(&reader, &vorbis, nullptr, 0, CALLBACKS) == 0;
        return isOpen;
    }

    std::shared_ptr<const std::string> bytes;
    Reader reader;
    OggVorbis_File vorbis{};
    bool isOpen = false;
};

std::optional<VorbisTrack> VorbisTrack::Inspect(const std::shared_ptr<const std::string>& file) {
    if (!file->starts_with("OggS") || !IsWhole(*file))
        return std::nullopt;
    try {
        return VorbisDecoder(file).track();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

VorbisDecoder::VorbisDecoder(std::shared_ptr<const std::string> file) : _file(std::make_unique<File>(std::move(file))) {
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
    if (ov_pcm_seek(&_file->vorbis, frame) != 0)
        return false;
    _frame = frame;
    return true;
}

std::optional<std::size_t> VorbisDecoder::Read(std::span<std::int16_t> samples) {
    const auto channels = static_cast<std::size_t>(_track.channels);
    const std::size_t wanted = std::min<std::size_t>(samples.size() / channels, _track.frameCount - _frame);
    std::size_t frames = 0;
    while (frames < wanted) {
        int section = 0;
        const long bytes =
            ov_read(&_file->vorbis, reinterpret_cast<char*>(samples.data() + frames * channels),
                    static_cast<int>((wanted - frames) * channels * sizeof(std::int16_t)), 0, 2, 1, &section);
        if (bytes < 0 || (bytes == 0 && frames < wanted))
            return std::nullopt;
        frames += static_cast<std::size_t>(bytes) / (channels * sizeof(std::int16_t));
    }
    _frame += static_cast<std::int64_t>(frames);
    return frames;
}

} // namespace platform
