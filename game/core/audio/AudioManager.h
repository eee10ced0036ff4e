#pragma once

#include "game/core/audio/FXManager.h"
#include "game/core/audio/MusicManager.h"

/// Owns the music and effect managers, and lends them to `MusicPlayer` and `FXPlayer` for as long as it lives.
class AudioManager {
public:
    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void HandleApplicationPause() { musicManager->Pause(); }
    void HandleApplicationResume() { musicManager->Resume(); }

    const Ref<MusicManager> musicManager = Make<MusicManager>();
    const Ref<FXManager> fxManager = Make<FXManager>();
};
