#pragma once

#include "game/core/audio/SoundSource.h"

#include <map>
#include <string_view>
#include <vector>

/// How an effect is played.
struct FXSettings {
    float volume = 1;
    float pan = 0;
    float pitch = 1;
    float delay = 0;
};

/// Loads and plays sound effects. Plain ones overlap on one shared source; a panned or pitched one takes a source
/// from a pool. Paths are relative to "Audio/FX/" and have no extension: a clip is a WAV file, or failing that an Ogg
/// Vorbis one, which streams. A missing clip plays nothing.
class FXManager final : public Object {
public:
    /// Gives the pooled source that has started, which is the caller's to fade; null for a plain or delayed sound.
    SoundSource* PlaySound(std::string_view resourcePath, const FXSettings& settings = {});

    /// Starts a loop that follows the mute switch. It sounds for as long as the caller holds it in a `Ref`.
    SoundSource* PlayLoop(std::string_view resourcePath, float volume);

    /// A clip is loaded once and kept. A missing one is looked for again at the next call.
    platform::AudioClipPtr LoadAudioClip(std::string_view resourcePath);

    /// Has somebody else's source follow the mute switch, until it is removed or freed.
    void AddExtraAudioSource(SoundSource* source);
    void RemoveExtraAudioSource(const SoundSource* source);

    bool isMuted() const { return _basicAudioSource.isMuted(); }
    void SetMuted(bool isMuted);

private:
    SoundSource* PlayNow(std::string_view resourcePath, const FXSettings& settings);
    SoundSource* GetNextSource();

    platform::AudioSource _basicAudioSource;
    std::vector<Ref<SoundSource>> _allSources;
    std::vector<Weak<SoundSource>> _extraAudioSources;
    std::map<std::string, platform::AudioClipPtr, std::less<>> _audioClips;
};
