#pragma once

#include "game/core/audio/MusicSong.h"
#include "game/core/audio/SoundSource.h"
#include "platform/Resources.h"

#include <vector>

/// The seconds that a change of track takes.
struct MusicFades {
    float out = 0.3f;
    float in = 0.2f;

    bool operator==(const MusicFades&) const = default;
};

/// Loops one track at a time: it fades the old one out, then the new one in from its beginning. The cache holds
/// tracks compressed, and the mixer decodes the playing one a piece at a time.
class MusicManager final : public Object {
public:
    static constexpr std::size_t NUM_CLIPS_TO_CACHE = 3;

    /// Null fades to silence, as does a track whose clip is missing. The song must outlive its playing.
    void PlaySong(const MusicSong* song, MusicFades fades = {});

    /// Stops the music and remembers where. A track chosen meanwhile waits for `Resume`.
    void Pause();
    void Resume();

    bool isMuted() const { return _audioSource->isMuted(); }
    void SetMuted(bool isMuted) { _audioSource->SetMuted(isMuted); }

    const SoundSource& audioSource() const { return *_audioSource; }

    /// Reads on at the next track while the old one fades out. Called once a frame.
    void ReadAhead();

private:
    /// A track's file, a piece each frame, so that the frame which plays it need not read it all.
    struct TrackRead {
        std::string path;
        std::unique_ptr<platform::ResourceRead> read;
    };

    void PlayNextSong();
    void FadeIn();
    platform::AudioClipPtr LoadAudioClip(const std::string& path);

    Ref<SoundSource> _audioSource = Make<SoundSource>(SoundSource::Kind::Music);
    /// The least recently used comes first.
    std::vector<platform::AudioClipPtr> _clips;
    std::optional<TrackRead> _trackRead;
    const MusicSong* _currentSong = nullptr;
    const MusicSong* _nextSong = nullptr;
    MusicFades _fades;
    bool _isFadingOut = false;
    bool _isPaused = false;
    float _songPauseTime = 0;
};
