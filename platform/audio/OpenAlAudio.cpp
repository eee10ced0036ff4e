#include "platform/audio/OpenAlAudio.h"

#include "platform/audio/Wav.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// The direction of a sound that is panned fully to one side.
constexpr float FULL_PAN_ANGLE = std::numbers::pi_v<float> / 3;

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
class OpenAlChannel final : public AudioChannel {
public:
    OpenAlChannel() {
        alGenSources(1, &_source);
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Resamplers are listed from the roughest to the cleanest, and the default one adds a metallic edge.
        if (alIsExtensionPresent("AL_SOFT_source_resampler"))
            alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }

    ~OpenAlChannel() override { alDeleteSources(1, &_source); }

    void Play(const AudioClipPtr& clip, float position) override {
        Stop(); // A playing source refuses a new buffer.
        _clip = clip;
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(dynamic_cast<const OpenAlClip&>(*clip).buffer()));
        alSourcef(_source, AL_SEC_OFFSET, position);
        alSourcePlay(_source);
    }

    void Stop() override {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        _clip = nullptr;
    }

    void SetMix(const AudioMix& mix) override {
        const float angle = std::clamp(mix.pan, -1.0f, 1.0f) * FULL_PAN_ANGLE;
        alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(_source, AL_GAIN, std::max(mix.gain, 0.0f));
        alSourcef(_source, AL_PITCH, mix.pitch);
        alSourcei(_source, AL_LOOPING, mix.isLooping);
    }

    bool isPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    float position() const override {
        ALfloat seconds = 0;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    ALuint _source = 0;
    /// A buffer cannot be deleted while a source has it.
    AudioClipPtr _clip;
};

} // namespace

/// An open device with its context, which is the current one for as long as it lives.
struct OpenAlAudio::Device {
    Device(ALCdevice* opened, std::vector<ALCint> attributes) : handle(opened, alcCloseDevice) {
        if (!handle)
            throw Unavailable("no sound device could be opened");
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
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

OpenAlAudio::OpenAlAudio() : OpenAlAudio(std::make_unique<Device>(alcOpenDevice(nullptr), std::vector<ALCint>{})) {}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Device> device) : _device(std::move(device)) {}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<AudioChannel> OpenAlAudio::CreateChannel() {
    return std::make_unique<OpenAlChannel>();
}

void OpenAlAudio::HandlePause() {
    alcDevicePauseSOFT(_device->handle.get());
}

void OpenAlAudio::HandleResume() {
    alcDeviceResumeSOFT(_device->handle.get());
}

AudioClipPtr OpenAlAudio::CreateClip(std::string path, const Wav& wav) {
    alGetError(); // Forgets earlier errors.
    auto clip = std::make_shared<OpenAlClip>(std::move(path), wav);
    return alGetError() == AL_NO_ERROR ? clip : nullptr;
}

LoopbackAudio::LoopbackAudio()
    : OpenAlAudio(
          std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr),
                                   std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE})) {}

std::vector<LoopbackAudio::Frame> LoopbackAudio::Render(float seconds) {
    std::vector<Frame> frames(std::lround(seconds * SAMPLE_RATE));
    alcRenderSamplesSOFT(_device->handle.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace platform
