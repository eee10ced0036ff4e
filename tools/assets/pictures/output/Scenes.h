#pragma once

#include "tools/assets/pictures/output/ContactSheet.h"

namespace assets {

/// Hats are placed at half points, so their exhibits come enlarged by this much.
constexpr int HAT_EXHIBIT_SCALE = 2;

/// A region's animals, awake and asleep, on its ground among its paths and scenery. What is not drawn yet is left out.
Image DrawRegion(const Library& library, const std::string& region);

/// For each animal whose slug or region is listed (all, if none is): awake and asleep in every hat that fits a pattern.
std::vector<Exhibit> CollectHatExhibits(const Library& library, const std::vector<std::string>& wearers,
                                        const std::vector<std::string>& hatPatterns);

/// The standard set by file name: one sheet for each top folder, kind of figure and region, and those of the hats.
std::map<std::string, Image> DrawAllSheets(const Library& library);

} // namespace assets
