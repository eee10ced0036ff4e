#pragma once

#include "game/catalogue/RegionData.h"

/// The element name of a region's own version of a picture of the trip, such as "ChipFront".
inline std::string RegionSkin(const RegionData* region, std::string_view name) {
    return "Explore/" + region->slug + "/" + std::string(name);
}
