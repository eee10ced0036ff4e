/*
 * Plays effects by path, at once or after a delay. A sound with neither pan nor pitch goes as a
 * one-shot to the basic source, and any other takes an idle source from the pool. Loops and
 * borrowed sources are held weakly, just so that muting reaches them. The basic source's mute flag
 * stands for the whole manager: a source copies it on joining or starting, and `SetMuted` passes
 * changes on.
 */
#include "game/core/audio/FXManager.h"

#include "framework/core/Vexlo.h"
#include "platform/Resources.h"

#include <algorithm>

namespace {

constexpr char PREFIX[] = "Audio/FX/";

} // namespace

SoundSource* FXManager::PlaySound(std::string_view resourcePath, const FXSettings& settings) {
    if (settings.delay <= 0)
        return PlayNow(resourcePath, settings);
    // The callback keeps a string of its own, since the view may be gone when the delay ends.
    Vexlo::instance->StartDelayedCallback(
        {this, [this, path = std::string(resourcePath), settings] { PlayNow(path, settings); }}, settings.delay);
    return nullptr;
}

SoundSource* FXManager::PlayLoop(std::string_view resourcePath, float volume) {
    auto* source = Make<SoundSource>();
    AddExtraAudioSource(source);
    source->SetClip(LoadAudioClip(resourcePath));
    source->SetVolume(volume);
    source->SetLooping(true);
    source->Play();
    return source;
}

platform::AudioClipPtr FXManager::LoadAudioClip(std::string_view resourcePath) {
    if (const auto cached = _audioClips.find(resourcePath); cached != _audioClips.end())
        return cached->second;
    // The asset build compiles a short effect to WAV, which plays from memory, and a long one to Ogg Vorbis.
    std::string path = PREFIX + std::string(resourcePath);
    auto file = platform::Resources::Get().Read(path + ".wav");
    if (!file)
        file = platform::Resources::Get().Read(path + ".ogg");
    auto clip = platform::Audio::Get().MakeClip(std::move(path), std::move(file));
    if (clip)
        _audioClips.emplace(resourcePath, clip);
    return clip;
}

void FXManager::AddExtraAudioSource(SoundSource* source) {
    // Entries whose source was freed are dropped at each addition, so the list does not grow with
    // every loop started.
    std::erase_if(_extraAudioSources, [](const auto& extra) { return !extra; });
    source->SetMuted(isMuted());
    _extraAudioSources.emplace_back(source);
}

void FXManager::RemoveExtraAudioSource(const SoundSource* source) {
    std::erase_if(_extraAudioSources, [source](const auto& extra) { return extra.get() == source; });
}

void FXManager::SetMuted(bool isMuted) {
    _basicAudioSource.SetMuted(isMuted);
    for (SoundSource* source : _allSources)
        source->SetMuted(isMuted);
    for (SoundSource* source : _extraAudioSources) {
        if (source)
            source->SetMuted(isMuted);
    }
}

SoundSource* FXManager::PlayNow(std::string_view resourcePath, const FXSettings& settings) {
    auto clip = LoadAudioClip(resourcePath);
    if (!clip)
        return nullptr;
    // Pan and pitch belong to a whole source, so a sound may share one only at exactly 0 and 1.
    if (settings.pan == 0 && settings.pitch == 1) {
        _basicAudioSource.PlayOneShot(clip, settings.volume);
        return nullptr;
    }

    SoundSource* source = GetNextSource();
    // Clips run on the device's clock and fades on the game's, so after a stall a fade can outlive its sound.
    source->StopFading();
    source->SetClip(std::move(clip));
    // A reused source still has the settings of its last sound, so each is set anew.
    source->SetPitch(settings.pitch);
    source->SetPan(settings.pan);
    source->SetVolume(settings.volume);
    source->SetMuted(isMuted());
    source->Play();
    return source;
}

SoundSource* FXManager::GetNextSource() {
    // The pool grows only when every source is busy, and never shrinks. A pointer from `PlaySound`
    // may thus come to play another sound once its own has ended.
    const auto idle = std::ranges::find_if(_allSources, [](const auto& source) { return !source->isPlaying(); });
    return idle != _allSources.end() ? *idle : _allSources.emplace_back(Make<SoundSource>());
}
