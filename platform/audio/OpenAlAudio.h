#pragma once

#include "platform/audio/Audio.h"
#include "platform/host/BackgroundWork.h"

#include <stdexcept>
#include <vector>

namespace platform {

class StreamPump;

/// Sound through OpenAL Soft. When the device is lost, sounds end at once and nothing else happens.
class OpenAlAudio : public Audio, public BackgroundWork {
public:
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens the default device, or throws `Unavailable`.
    OpenAlAudio();
    ~OpenAlAudio() override;

    std::unique_ptr<AudioChannel> CreateChannel() override;

    /// Holds every sound where it is, for as long as no frames run.
    void HandlePause() override;
    void HandleResume() override;

protected:
    struct Device;
    /// A stream is fed on a thread of the audio's own, or else only by `_pump->Pump()`.
    OpenAlAudio(std::unique_ptr<Device> device, bool hasStreamThread);

    std::unique_ptr<Device> _device;
    /// Goes before the device, and stops its thread as it goes.
    std::unique_ptr<StreamPump> _pump;

private:
    AudioClipPtr CreateClip(std::string path, const Wav& wav) override;
    AudioClipPtr CreateClip(std::string path, std::shared_ptr<const std::string> file,
                            const VorbisTrack& track) override;
};

/// The same mixer, rendering into memory and only when asked to.
class LoopbackAudio final : public OpenAlAudio {
public:
    static constexpr int SAMPLE_RATE = 48'000;

    struct Frame {
        float left;
        float right;
    };

    LoopbackAudio();

    /// Mixes the next `seconds` of output, feeding every stream between pieces as the thread would.
    std::vector<Frame> Render(float seconds);
};

} // namespace platform
