/*
 * Plays one main clip on a channel of its own, and overlapping one-shots on a pool of further
 * channels. Channels are created when first needed and then reused. Both kinds derive their mix
 * from the same settings, and ApplyMix brings a change of these to what is already playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/host/EventLog.h"

#include <algorithm>

namespace platform {
namespace {

/// Beyond this many at once, a new one-shot cuts off the oldest.
constexpr std::size_t MAX_ONE_SHOTS = 32;

} // namespace

void AudioSource::Play(float position) {
    if (!_clip)
        return;
    if (!_channel)
        _channel = Audio::Get().CreateChannel();
    // The mix goes first, so that the clip does not start with the settings of an earlier one.
    _channel->SetMix(ClipMix());
    _channel->Play(_clip, position);
    Report(*_clip, volume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip)
        return;
    Shot& shot = TakeShot();
    shot.volumeScale = volumeScale;
    shot.channel->SetMix(ShotMix(shot));
    shot.channel->Play(clip, 0);
    Report(*clip, volume() * volumeScale);
}

void AudioSource::Stop() {
    if (_channel)
        _channel->Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::ApplyMix() {
    if (_channel)
        _channel->SetMix(ClipMix());
    for (const Shot& shot : _shots)
        shot.channel->SetMix(ShotMix(shot));
}

// Muting only sets the gain to 0; the clip plays on unheard.
AudioMix AudioSource::ClipMix() const {
    AudioMix mix = _mix;
    if (_isMuted)
        mix.gain = 0;
    return mix;
}

AudioMix AudioSource::ShotMix(const Shot& shot) const {
    AudioMix mix = ClipMix();
    mix.gain *= shot.volumeScale;
    // A looping shot would never end, and its channel would not come free.
    mix.isLooping = false;
    return mix;
}

// The shots stay in order from oldest to newest, so the first one is the one to cut off when all
// are busy.
AudioSource::Shot& AudioSource::TakeShot() {
    auto taken = std::ranges::find_if(_shots, [](const Shot& shot) { return !shot.channel->isPlaying(); });
    if (taken == _shots.end()) {
        if (_shots.size() < MAX_ONE_SHOTS)
            return _shots.emplace_back(Shot{Audio::Get().CreateChannel()});
        taken = _shots.begin();
    }
    // Moves the taken shot to the newest place: with B idle, A B C becomes A C B.
    std::rotate(taken, taken + 1, _shots.end());
    return _shots.back();
}

void AudioSource::Report(const AudioClip& clip, float volume) const {
    EventLog::Report(
        _kind == Kind::Music ? "music" : "sound",
        {{"path", clip.path()}, {"volume", volume}, {"pan", pan()}, {"pitch", pitch()}, {"muted", _isMuted}});
}

} // namespace platform
