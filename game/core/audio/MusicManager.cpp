#include "game/core/audio/MusicManager.h"

#include <algorithm>

namespace {

constexpr char MUSIC_FOLDER[] = "Audio/Music/";

} // namespace

void MusicManager::PlaySong(const MusicSong* song, MusicFades fades) {
    _nextSong = song;
    _fades = fades;
    _isFadingOut = true;
    if (_currentSong)
        _audioSource->FadeTo(0, _fades.out, {this, &MusicManager::PlayNextSong});
    else
        PlayNextSong();
}

void MusicManager::Pause() {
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
    _audioSource->StopFading();
    _audioSource->SetClip(_currentSong ? LoadAudioClip(_currentSong->resourcePath) : nullptr);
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

platform::AudioClipPtr MusicManager::LoadAudioClip(const std::string& resourcePath) {
    const std::string path = MUSIC_FOLDER + resourcePath;
    if (const auto cached = std::ranges::find(_clips, path, &platform::AudioClip::path); cached != _clips.end()) {
        std::rotate(cached, cached + 1, _clips.end());
        return _clips.back();
    }
    auto clip = platform::Audio::Get().LoadClip(path);
    if (clip)
        _clips.push_back(clip);
    if (_clips.size() > NUM_CLIPS_TO_CACHE)
        _clips.erase(_clips.begin());
    return clip;
}
