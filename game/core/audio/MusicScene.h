#pragma once

struct MusicSong;

/// All that the choice of music needs to know of what is on screen.
struct MusicScene {
    enum class Section { Other, Park, RescueTrip, RoadGame };

    Section section = Section::Other;
    /// The track of the trip's region; in the park, of the region whose animals are hiding, if any are.
    const MusicSong* regionSong = nullptr;
    /// A store's panel, or a popup that asks for the store's music.
    bool isStoreOpen = false;
    bool isPartyOn = false;
    /// The road game has started and the bus has not crashed.
    bool isDriving = false;
    bool isFunky = false;
    bool isMusicOn = true;
};
