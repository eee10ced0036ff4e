#pragma once

#include "platform/Service.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct Wav;
struct VorbisTrack;

/// A loaded sound. It is unloaded when its last holder lets go, and whatever plays it is a holder.
class AudioClip {
public:
    AudioClip(std::string path, float length) : _path(std::move(path)), _length(length) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    virtual ~AudioClip() = default;

    /// The resource path, such as "Audio/FX/UI/Popup".
    const std::string& path() const { return _path; }
    /// In seconds, at pitch 1.
    float length() const { return _length; }

private:
    std::string _path;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A clip that stays compressed while it is held, and is decoded a piece at a time while it plays.
class CompressedClip : public AudioClip {
public:
    CompressedClip(std::string path, std::shared_ptr<const std::string> file, float length)
        : AudioClip(std::move(path), length), _file(std::move(file)) {}

    /// An Ogg Vorbis file that `VorbisTrack::Inspect` accepted.
    const std::shared_ptr<const std::string>& file() const { return _file; }

private:
    std::shared_ptr<const std::string> _file;
};

/// How a channel plays its clip.
struct AudioMix {
    float gain = 1;
    /// From -1 (left) to 1 (right). Stereo clips ignore it.
    float pan = 0;
    /// A factor of speed, as on a tape.
    float pitch = 1;
    bool isLooping = false;
};

/// One input of the mixer: it plays one clip at a time. `AudioSource` is the convenient way to use channels.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    /// Replaces whatever is playing. `position` is in seconds of the clip.
    virtual void Play(const AudioClipPtr& clip, float position) = 0;
    virtual void Stop() = 0;
    virtual void SetMix(const AudioMix& mix) = 0;
    virtual bool isPlaying() const = 0;
    /// Zero when nothing plays.
    virtual float position() const = 0;
};

/// The machine's sound output. Clips and channels must be gone before the service that made them.
class Audio : public Service<Audio> {
public:
    virtual ~Audio() = default;

    /// Loads the resource `path` + `fileType`: a WAV file plays from memory, an Ogg Vorbis file is held compressed.
    /// Null when it is missing or damaged; a damaged one is logged.
    AudioClipPtr LoadClip(std::string path, std::string_view fileType = ".wav");
    /// The same, from a file that has been read already, or nothing when it could not be.
    AudioClipPtr MakeClip(std::string path, std::optional<std::string> file);

    virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;

private:
    virtual AudioClipPtr CreateClip(std::string path, const Wav& wav) = 0;
    virtual AudioClipPtr CreateClip(std::string path, std::shared_ptr<const std::string> file,
                                    const VorbisTrack& track) = 0;
};

/// The default sound device, or silence on a machine that has none.
std::unique_ptr<Audio> OpenAudio();

} // namespace platform
