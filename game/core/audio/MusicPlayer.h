#pragma once

#include "game/core/audio/MusicManager.h"
#include "game/core/audio/MusicScene.h"

/// Decides which track fits what is on screen, and tells the manager when that changes.
class MusicPlayer {
public:
    static inline const MusicSong IN_VIVAR{"HappyDay", 0.3f};
    static inline const MusicSong GROOVA{"Music_Groova", 0.45f};
    static inline const MusicSong STORE{"Music_Store", 0.4f};
    static inline const MusicSong BUS_MENU{"Music_Bus_Menu", 0.4f};
    static inline const MusicSong BUS_GAME{"Music_Bus_Game", 0.4f};

    struct Choice {
        /// Null is silence.
        const MusicSong* song = nullptr;
        MusicFades fades;
    };

    static inline MusicManager* manager = nullptr;
    /// The track last handed to the manager.
    static inline const MusicSong* currentSong = nullptr;

    static Choice Choose(const MusicScene& scene, const MusicSong* current);

    /// Runs every frame.
    static void Update(const MusicScene& scene);
};
