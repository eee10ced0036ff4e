#pragma once

#include "platform/audio/Audio.h"

namespace platform {

/// Sound without a device. Nothing is heard, but clips take their time on the frame clock and then end.
class SilentAudio final : public Audio {
public:
    std::unique_ptr<AudioChannel> CreateChannel() override;

private:
    AudioClipPtr CreateClip(std::string path, const Wav& wav) override;
    AudioClipPtr CreateClip(std::string path, std::shared_ptr<const std::string> file,
                            const VorbisTrack& track) override;
};

} // namespace platform
