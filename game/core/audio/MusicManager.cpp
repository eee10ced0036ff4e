/*
 * Changes tracks in two steps: `PlaySong` notes the next song and fades the old one out, and the
 * fade's end calls `PlayNextSong`, which swaps the clip and fades in. Meanwhile `ReadAhead` reads
 * the new file piece by piece for `LoadAudioClip` to finish. `_isFadingOut` tells `Resume` whether
 * a change is still due.
 */
#include "game/core/audio/MusicManager.h"

#include <algorithm>

namespace {

constexpr char MUSIC_FOLDER[] = "Audio/Music/";
constexpr char MUSIC_FILE_TYPE[] = ".ogg";
/// A fade-out of 0.3 s reads 4.5 MB at this pace, and no track is a quarter of that.
constexpr std::size_t BYTES_READ_A_FRAME = 256 << 10;

std::string ClipPathOf(const MusicSong& song) {
    return MUSIC_FOLDER + song.resourcePath;
}

} // namespace

void MusicManager::PlaySong(const MusicSong* song, MusicFades fades) {
    _nextSong = song;
    _fades = fades;
    _isFadingOut = true;
    _trackRead.reset();
    if (!_currentSong)
        return PlayNextSong();
    _audioSource->FadeTo(0, _fades.out, {this, &MusicManager::PlayNextSong});
    if (song && std::ranges::find(_clips, ClipPathOf(*song), &platform::AudioClip::path) == _clips.end())
        _trackRead = {ClipPathOf(*song), platform::Resources::Get().Open(ClipPathOf(*song) + MUSIC_FILE_TYPE)};
}

void MusicManager::ReadAhead() {
    if (_trackRead)
        _trackRead->read->Step(BYTES_READ_A_FRAME);
}

void MusicManager::Pause() {
    // A second pause must not overwrite the position with that of a stopped source.
    if (std::exchange(_isPaused, true))
        return;
    _songPauseTime = _audioSource->position();
    _audioSource->Stop();
}

void MusicManager::Resume() {
    if (!std::exchange(_isPaused, false))
        return;
    // Fading the old track back in would drop the change, and whoever asked for it will not ask again.
    if (_isFadingOut)
        PlayNextSong();
    else if (_currentSong)
        FadeIn();
}

void MusicManager::PlayNextSong() {
    _isFadingOut = false;
    _songPauseTime = 0;
    _currentSong = std::exchange(_nextSong, nullptr);
    // `Resume` can come here before the fade-out ends. Stopped, that fade cannot complete and call
    // this again.
    _audioSource->StopFading();
    _audioSource->SetClip(_currentSong ? LoadAudioClip(ClipPathOf(*_currentSong)) : nullptr);
    // With no current song, the next `PlaySong` starts at once instead of fading out silence.
    if (!_audioSource->clip())
        _currentSong = nullptr;
    else if (!_isPaused)
        FadeIn();
}

void MusicManager::FadeIn() {
    _audioSource->SetVolume(0);
    _audioSource->SetLooping(true);
    _audioSource->Play(_songPauseTime);
    _audioSource->FadeTo(_currentSong->volume, _fades.in);
}

platform::AudioClipPtr MusicManager::LoadAudioClip(const std::string& path) {
    if (const auto cached = std::ranges::find(_clips, path, &platform::AudioClip::path); cached != _clips.end()) {
        // A hit moves to the back and the rest keep their order: A B C becomes B C A when A is
        // used. The front is thus the one to drop.
        std::rotate(cached, cached + 1, _clips.end());
        return _clips.back();
    }
    auto& audio = platform::Audio::Get();
    auto clip = _trackRead && _trackRead->path == path ? audio.MakeClip(path, _trackRead->read->Finish())
                                                       : audio.LoadClip(path, MUSIC_FILE_TYPE);
    _trackRead.reset();
    if (clip)
        _clips.push_back(clip);
    if (_clips.size() > NUM_CLIPS_TO_CACHE)
        _clips.erase(_clips.begin());
    return clip;
}
