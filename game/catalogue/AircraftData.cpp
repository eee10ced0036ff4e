/*
 * Completes an aircraft from a table keyed by its type, so that whoever creates one gives only
 * slug, title and type.
 */
#include "game/catalogue/AircraftData.h"

#include <algorithm>

namespace {

// One row of the table. Rows are found by type, so their order is free, but each `AircraftType`
// needs one: the constructor uses the search result without testing for a miss.
struct Kind {
    AircraftType type;
    float xOffset, yOffset;
    const char* soundName;
    float soundVolume, soundPitch;
};

// clang-format off
constexpr Kind KINDS[] = {
    {AircraftType::Balloon,    0, 0, "Balloon", 0.2f,  1},
    {AircraftType::Ultralight, 5, 3, "Heli",    0.15f, 1.3f},
    {AircraftType::SmallHeli,  5, 1, "Heli",    0.22f, 1.2f},
    {AircraftType::LargeHeli,  5, 2, "Heli",    0.29f, 1.1f},
    {AircraftType::DualRotor,  0, 0, "Heli",    0.3f,  1.1f},
    {AircraftType::Blimp,      2, 5, "Balloon", 0.3f,  1},
    {AircraftType::Warper,     0, 0, "Warp",    0.1f,  1.5f},
    {AircraftType::Timeboni,   0, 0, "Warp",    0.1f,  1.5f},
    {AircraftType::FiftySeven, 5, 2, "Heli",    0.29f, 1.1f},
    {AircraftType::Gondola,    0, 0, "Heli",    0.29f, 1.2f},
    {AircraftType::MoonRocket, 0, 0, "Balloon", 0.5f,  0.5f},
    {AircraftType::MarsRocket, 0, 0, "Balloon", 0.5f,  0.5f},
};
// clang-format on

} // namespace

AircraftData::AircraftData(std::string slug, std::string title, AircraftType type)
    : slug(std::move(slug)), title(std::move(title)), type(type) {
    // The first matching row is taken. `FiftySeven`, for example, gets the offsets 5 and 2 and the
    // "Heli" sound at volume 0.29 and pitch 1.1, just like `LargeHeli`.
    const Kind& kind = *std::ranges::find(KINDS, type, &Kind::type);
    xOffset = kind.xOffset;
    yOffset = kind.yOffset;
    soundName = kind.soundName;
    soundVolume = kind.soundVolume;
    soundPitch = kind.soundPitch;
}
