#include "tools/synth/Vorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace synth {
namespace {

/// The same in every build, so that a score always compiles to the same bytes.
constexpr int STREAM_SERIAL = 0x56495641;
constexpr std::size_t FRAMES_A_STEP = 4096;
/// How much of the loop the encoder hears on either side of it, so that it codes no edge where the loop has none.
/// Longer than a long block.
constexpr std::size_t CONTEXT_FRAMES = 2048;

/// The encoder's state, freed in the reverse order of its making.
class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, SAMPLE_RATE, quality) != 0) {
            vorbis_info_clear(&_info);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, STREAM_SERIAL);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_dsp);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    /// The three headers, on pages of their own so that the sound starts on a fresh page.
    void WriteHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comments, &codebooks);
        for (ogg_packet* header : {&identification, &comments, &codebooks})
            ogg_stream_packetin(&_stream, header);
        Flush();
    }

    /// Encodes `count` frames from `start` of each channel, wrapping round, or with silence outside them unless
    /// `wraps`. No count ends the stream.
    void Write(const Channels& channels, std::ptrdiff_t start, std::size_t count, bool wraps) {
        if (count > 0) {
            float** buffers = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
            for (std::size_t channel = 0; channel < channels.size(); channel++) {
                const Samples& samples = channels[channel];
                const auto length = static_cast<std::ptrdiff_t>(samples.size());
                for (std::size_t i = 0; i < count; i++) {
                    const std::ptrdiff_t at = start + static_cast<std::ptrdiff_t>(i);
                    buffers[channel][i] = wraps                    ? samples[(at % length + length) % length]
                                          : at >= 0 && at < length ? samples[at]
                                                                   : 0;
                }
            }
        }
        vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1)
                _packets.push_back(
                    {{reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)},
                     packet.granulepos});
        }
    }

    /// Keeps the packets that make the frames from `first` to `first + length` of what was written, and ends the
    /// stream. A decoder makes nothing of its first packet, and each later one finishes the frames up to its granule
    /// position, so the stream starts with the packet before the one that passes `first`. That pair fills the first
    /// page, whose granule position then tells the decoder to drop the frames before `first`; the last packet is the
    /// one that reaches the end, and its position tells the decoder to drop what lies beyond.
    std::string Finish(ogg_int64_t first, ogg_int64_t length) {
        const auto start = std::ranges::find_if(_packets, [&](const Packet& packet) { return packet.granule > first; });
        const auto end = std::ranges::find_if(start, _packets.end(),
                                              [&](const Packet& packet) { return packet.granule >= first + length; });
        if (start == _packets.begin() || start == _packets.end() || end == _packets.end())
            throw std::runtime_error("the Vorbis encoder left no sound to keep");
        for (auto packet = start - 1; packet <= end; ++packet) {
            ogg_packet out{};
            out.packet = reinterpret_cast<unsigned char*>(packet->bytes.data());
            out.bytes = static_cast<long>(packet->bytes.size());
            out.granulepos = std::min(packet->granule - first, length);
            out.e_o_s = packet == end;
            ogg_stream_packetin(&_stream, &out);
            if (packet == start || packet == end)
                Flush();
            else {
                ogg_page page;
                while (ogg_stream_pageout(&_stream, &page) != 0)
                    Append(page);
            }
        }
        return std::move(_bytes);
    }

private:
    struct Packet {
        std::string bytes;
        ogg_int64_t granule;
    };

    void Flush() {
        ogg_page page;
        while (ogg_stream_flush(&_stream, &page) != 0)
            Append(page);
    }

    void Append(const ogg_page& page) {
        _bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        _bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::vector<Packet> _packets;
    std::string _bytes;
};

} // namespace

Channels DecodeVorbis(const std::string& file) {
    FILE* memory = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
    OggVorbis_File vorbis;
    if (!memory || ov_open(memory, &vorbis, nullptr, 0) != 0)
        throw std::runtime_error("the Vorbis decoder refused what the encoder made");
    const int channels = ov_info(&vorbis, 0)->channels;
    Channels decoded(static_cast<std::size_t>(channels));
    float** pcm = nullptr;
    int section = 0;
    for (long count; (count = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0;) {
        for (int channel = 0; channel < channels; channel++)
            decoded[channel].insert(decoded[channel].end(), pcm[channel], pcm[channel] + count);
    }
    ov_clear(&vorbis);
    return decoded;
}

namespace {

/// Samples are rounded to 16 bits on the way out, which may move each by this much more.
constexpr double ROUNDING = 2.0 / 32768;

double Peak(const Samples& samples) {
    double peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, double{std::abs(sample)});
    return peak;
}

/// As the game's sound files promise: below 0.9 at the peak, and at the seam no sharper a bend than just before it.
bool IsClean(const Channels& channels) {
    for (const Samples& samples : channels) {
        const auto count = static_cast<std::ptrdiff_t>(samples.size());
        const auto at = [&](std::ptrdiff_t i) { return double{samples[(i + count) % count]}; };
        const auto bend = [&](std::ptrdiff_t i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
        double sharpestBefore = 0;
        for (std::ptrdiff_t i = -200; i < -1; i++)
            sharpestBefore = std::max(sharpestBefore, bend(i));
        if (Peak(samples) >= 0.9 - ROUNDING || std::max(bend(-1), bend(0)) + ROUNDING >= 1.5 * sharpestBefore + 0.001)
            return false;
    }
    return true;
}

/// As the game's sound files promise of a one-shot: below 0.9 at the peak, centred, and silent where it starts and
/// ends.
bool IsCleanOneShot(const Channels& channels) {
    for (const Samples& samples : channels) {
        double sum = 0;
        for (const float sample : samples)
            sum += sample;
        const double offset = std::abs(sum / static_cast<double>(samples.size()));
        const double edge = std::max(std::abs(samples.front()), std::abs(samples.back()));
        if (Peak(samples) >= 0.9 - ROUNDING || offset + ROUNDING >= 0.001 || edge + ROUNDING >= 0.001)
            return false;
    }
    return true;
}

std::string EncodeAt(const Channels& channels, float quality, bool wraps) {
    Encoder encoder(static_cast<int>(channels.size()), quality);
    encoder.WriteHeaders();
    const auto context = static_cast<std::ptrdiff_t>(CONTEXT_FRAMES);
    const auto end = static_cast<std::ptrdiff_t>(channels.front().size()) + context;
    for (std::ptrdiff_t start = -context; start < end; start += FRAMES_A_STEP)
        encoder.Write(channels, start, static_cast<std::size_t>(std::min<std::ptrdiff_t>(FRAMES_A_STEP, end - start)),
                      wraps);
    encoder.Write(channels, end, 0, wraps);
    return encoder.Finish(context, end - context);
}

/// The file at the lowest quality whose decoded frames are `clean`.
template <typename Clean>
std::string EncodeClean(const Channels& channels, bool wraps, Clean clean, const char* failure) {
    for (float quality = LOWEST_MUSIC_QUALITY; quality < 1; quality += 0.05f) {
        std::string file = EncodeAt(channels, quality, wraps);
        const Channels decoded = DecodeVorbis(file);
        if (decoded.front().size() != channels.front().size())
            throw std::runtime_error("the Vorbis stream does not decode to the length of the sound");
        if (clean(decoded))
            return file;
    }
    throw std::runtime_error(failure);
}

} // namespace

std::string EncodeVorbisLoop(const Channels& channels) {
    return EncodeClean(channels, true, IsClean, "no quality of Vorbis keeps this loop clean");
}

// The encoder hears silence on either side of a one-shot, as the game plays it, so that it codes its first sound as
// the attack that it is, in short blocks that keep the silence before it clean.
std::string EncodeVorbisEffect(const Channels& channels) {
    return EncodeClean(channels, false, IsCleanOneShot, "no quality of Vorbis keeps this effect clean");
}

} // namespace synth
