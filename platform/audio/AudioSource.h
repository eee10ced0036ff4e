#pragma once

#include "platform/audio/Audio.h"

#include <vector>

namespace platform {

/// Plays one clip that can be steered while it sounds, and any number of one-shots on top of it.
class AudioSource {
public:
    /// What the source's starts are called in the event log.
    enum class Kind { Sound, Music };

    explicit AudioSource(Kind kind = Kind::Sound) : _kind(kind) {}

    /// Starts the clip at `position` seconds, in place of what was playing. Without a clip it does nothing.
    void Play(float position = 0);
    /// Lets a clip play to its end beside the others. It follows the source's settings but never loops.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// Stops the clip. One-shots go on.
    void Stop();

    bool isPlaying() const { return _channel && _channel->isPlaying(); }
    /// In seconds of the clip; zero when it is not playing.
    float position() const { return _channel ? _channel->position() : 0; }

    const AudioClipPtr& clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(AudioClipPtr clip);

    float volume() const { return _mix.gain; }
    void SetVolume(float volume) { Change(_mix.gain, volume); }
    float pan() const { return _mix.pan; }
    void SetPan(float pan) { Change(_mix.pan, pan); }
    float pitch() const { return _mix.pitch; }
    void SetPitch(float pitch) { Change(_mix.pitch, pitch); }
    bool isLooping() const { return _mix.isLooping; }
    void SetLooping(bool isLooping) { Change(_mix.isLooping, isLooping); }

    /// A muted source plays on unheard and keeps its volume.
    bool isMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { Change(_isMuted, isMuted); }

private:
    struct Shot {
        std::unique_ptr<AudioChannel> channel;
        float volumeScale = 1;
    };

    template <typename T>
    void Change(T& setting, T value) {
        setting = value;
        ApplyMix();
    }

    void ApplyMix();
    AudioMix ClipMix() const;
    AudioMix ShotMix(const Shot& shot) const;
    Shot& TakeShot();
    void Report(const AudioClip& clip, float volume) const;

    Kind _kind;
    AudioMix _mix;
    bool _isMuted = false;
    AudioClipPtr _clip;
    std::unique_ptr<AudioChannel> _channel;
    /// The one started last is at the back.
    std::vector<Shot> _shots;
};

} // namespace platform
