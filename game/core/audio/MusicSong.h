#pragma once

#include <string>

/// A track and the volume at which it plays.
struct MusicSong {
    /// Relative to "Audio/Music/".
    std::string resourcePath;
    float volume = 1;

    bool operator==(const MusicSong&) const = default;
};
