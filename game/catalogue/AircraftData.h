#pragma once

#include <string>

enum class AircraftType {
    Balloon,
    Ultralight,
    SmallHeli,
    LargeHeli,
    DualRotor,
    Blimp,
    Warper,
    Timeboni,
    FiftySeven,
    Gondola,
    MoonRocket,
    MarsRocket
};

/// The vehicle that flies to a region. Its kind decides where it stands and how it sounds.
struct AircraftData {
    AircraftData(std::string slug, std::string title, AircraftType type);

    std::string slug;
    std::string title;
    AircraftType type;
    /// From the centre of its pad.
    float xOffset;
    float yOffset;
    /// Follows "InVivar/Aircraft_".
    std::string soundName;
    float soundVolume;
    float soundPitch;
};
