/*
 * Connects the static music and effects players to this object's managers, and clears those
 * pointers and the current song when it is destroyed.
 */
#include "game/core/audio/AudioManager.h"

#include "game/core/audio/FXPlayer.h"
#include "game/core/audio/MusicPlayer.h"

AudioManager::AudioManager() {
    MusicPlayer::manager = musicManager;
    FXPlayer::manager = fxManager;
}

AudioManager::~AudioManager() {
    MusicPlayer::manager = nullptr;
    MusicPlayer::currentSong = nullptr;
    FXPlayer::manager = nullptr;
}
