#include "platform/audio/OpenAlAudio.h"

#include "platform/audio/OpenAlStream.h"
#include "platform/audio/Vorbis.h"
#include "platform/audio/Wav.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// The direction of a sound that is panned fully to one side.
constexpr float FULL_PAN_ANGLE = std::numbers::pi_v<float> / 3;
/// How much the loopback device mixes between two feeds of its streams: as long as the thread sleeps.
constexpr float RENDER_PIECE_SECONDS = 0.01f;

class OpenAlClip final : public AudioClip {
public:
    OpenAlClip(std::string path, const Wav& wav) : AudioClip(std::move(path), wav.seconds()) {
        alGenBuffers(1, &_buffer);
        alBufferData(_buffer, wav.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wav.pcm.data(),
                     static_cast<ALsizei>(wav.pcm.size()), wav.sampleRate);
    }

    ~OpenAlClip() override { alDeleteBuffers(1, &_buffer); }

    ALuint buffer() const { return _buffer; }

private:
    ALuint _buffer = 0;
};

/// When the mixer has no source left, `_source` stays 0: every call is then refused and the channel never plays.
/// A compressed clip plays as a stream, which the pump feeds; everything that touches it holds the pump's mutex. Only
/// the game's thread makes or ends a stream, so it reads `_stream` itself without the mutex.
class OpenAlChannel final : public AudioChannel {
public:
    explicit OpenAlChannel(StreamPump& pump) : _pump(pump) {
        alGenSources(1, &_source);
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Resamplers are listed from the roughest to the cleanest, and the default one adds a metallic edge.
        if (alIsExtensionPresent("AL_SOFT_source_resampler"))
            alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }

    ~OpenAlChannel() override {
        Stop();
        alDeleteSources(1, &_source);
    }

    void Play(const AudioClipPtr& clip, float position) override {
        Stop(); // A playing source refuses a new buffer.
        _clip = clip;
        if (const auto* compressed = dynamic_cast<const CompressedClip*>(clip.get()))
            return Stream(*compressed, position);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(dynamic_cast<const OpenAlClip&>(*clip).buffer()));
        alSourcef(_source, AL_SEC_OFFSET, position);
        alSourcePlay(_source);
    }

    void Stop() override {
        if (_stream) {
            const std::lock_guard lock(_pump.mutex());
            _pump.Remove(*_stream);
        }
        _stream.reset();
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        _clip = nullptr;
    }

    void SetMix(const AudioMix& mix) override {
        const float angle = std::clamp(mix.pan, -1.0f, 1.0f) * FULL_PAN_ANGLE;
        alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(_source, AL_GAIN, std::max(mix.gain, 0.0f));
        alSourcef(_source, AL_PITCH, mix.pitch);
        _isLooping = mix.isLooping;
        // A looping source would play its queue round again, so a stream loops by decoding its start again.
        if (!_stream) {
            alSourcei(_source, AL_LOOPING, mix.isLooping);
            return;
        }
        const std::lock_guard lock(_pump.mutex());
        _stream->SetLooping(mix.isLooping);
    }

    bool isPlaying() const override {
        if (_stream) {
            const std::lock_guard lock(_pump.mutex());
            return _stream->isPlaying();
        }
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    float position() const override {
        if (_stream) {
            const std::lock_guard lock(_pump.mutex());
            return _stream->position();
        }
        ALfloat seconds = 0;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    void Stream(const CompressedClip& clip, float position) {
        alSourcei(_source, AL_LOOPING, AL_FALSE);
        _stream = std::make_unique<OpenAlStream>(_source, clip, position, _isLooping);
        const std::lock_guard lock(_pump.mutex());
        _pump.Add(*_stream);
    }

    StreamPump& _pump;
    ALuint _source = 0;
    bool _isLooping = false;
    std::unique_ptr<OpenAlStream> _stream;
    /// A buffer cannot be deleted while a source has it, nor a stream's file while it decodes.
    AudioClipPtr _clip;
};

} // namespace

/// An open device with its context, which is the current one for as long as it lives.
struct OpenAlAudio::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened, alcCloseDevice) {
        if (!handle)
            throw Unavailable("no sound device could be opened");
        // No sound goes through an effect, and every voice would keep room for each send: 0.4 MB for each.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
        context = alcCreateContext(handle.get(), attributes.data());
        if (!context)
            throw Unavailable("the sound device could not be set up");
        alcMakeContextCurrent(context);
    }

    ~Device() {
        alcMakeContextCurrent(previousContext);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle;
    ALCcontext* previousContext = alcGetCurrentContext();
    ALCcontext* context = nullptr;
};

OpenAlAudio::OpenAlAudio()
    : OpenAlAudio(std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{}), true) {}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Device> device, bool hasStreamThread)
    : _device(std::move(device)), _pump(std::make_unique<StreamPump>(hasStreamThread)) {}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<AudioChannel> OpenAlAudio::CreateChannel() {
    return std::make_unique<OpenAlChannel>(*_pump);
}

void OpenAlAudio::HandlePause() {
    alcDevicePauseSOFT(_device->handle.get());
    _pump->SetPaused(true);
}

void OpenAlAudio::HandleResume() {
    _pump->SetPaused(false);
    alcDeviceResumeSOFT(_device->handle.get());
}

AudioClipPtr OpenAlAudio::CreateClip(std::string path, const Wav& wav) {
    alGetError(); // Forgets earlier errors.
    auto clip = std::make_shared<OpenAlClip>(std::move(path), wav);
    return alGetError() == AL_NO_ERROR ? clip : nullptr;
}

AudioClipPtr OpenAlAudio::CreateClip(std::string path, std::shared_ptr<const std::string> file,
                                     const VorbisTrack& track) {
    return std::make_shared<CompressedClip>(std::move(path), std::move(file), track.seconds());
}

LoopbackAudio::LoopbackAudio()
    : OpenAlAudio(
          std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr),
                                   std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE}),
          false) {}

std::vector<LoopbackAudio::Frame> LoopbackAudio::Render(float seconds) {
    std::vector<Frame> frames(std::lround(seconds * SAMPLE_RATE));
    const auto piece = static_cast<std::size_t>(RENDER_PIECE_SECONDS * SAMPLE_RATE);
    for (std::size_t at = 0; at < frames.size(); at += piece) {
        _pump->Pump();
        alcRenderSamplesSOFT(_device->handle.get(), frames.data() + at,
                             static_cast<ALCsizei>(std::min(piece, frames.size() - at)));
    }
    return frames;
}

} // namespace platform
