/*
 * Times clips against the frame clock without playing them. A channel stores a marked position and
 * the time of that mark, and derives the rest from them, the pitch and the clip's length, so
 * nothing is updated per frame.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/FrameClock.h"
#include "platform/audio/Vorbis.h"
#include "platform/audio/Wav.h"

#include <cmath>

namespace platform {
namespace {

class SilentChannel final : public AudioChannel {
public:
    void Play(const AudioClipPtr& clip, float position) override {
        _length = clip->length();
        Mark(position);
    }

    void Stop() override { _length = 0; }

    void SetMix(const AudioMix& mix) override {
        // Time since the mark ran at the old pitch, so it is settled before `_mix` changes: 2 s at
        // pitch 2 from the start marks 4 s. An ended clip is stopped, or turning looping on would
        // revive it.
        if (isPlaying())
            Mark(position());
        else
            Stop();
        _mix = mix;
    }

    // A length of 0 means stopped, which also keeps `position` from dividing by zero.
    bool isPlaying() const override { return _length > 0 && (_mix.isLooping || Travelled() < _length); }
    float position() const override { return isPlaying() ? std::fmod(Travelled(), _length) : 0; }

private:
    void Mark(float position) {
        _markedPosition = position;
        _markedTime = FrameClock::Get().time();
    }

    float Travelled() const { return _markedPosition + (FrameClock::Get().time() - _markedTime) * _mix.pitch; }

    AudioMix _mix;
    float _length = 0;
    float _markedPosition = 0;
    float _markedTime = 0;
};

} // namespace

std::unique_ptr<AudioChannel> SilentAudio::CreateChannel() {
    return std::make_unique<SilentChannel>();
}

AudioClipPtr SilentAudio::CreateClip(std::string path, const Wav& wav) {
    return std::make_shared<AudioClip>(std::move(path), wav.seconds());
}

// Nothing is decoded, so the file need not be kept.
AudioClipPtr SilentAudio::CreateClip(std::string path, std::shared_ptr<const std::string>, const VorbisTrack& track) {
    return std::make_shared<AudioClip>(std::move(path), track.seconds());
}

} // namespace platform
