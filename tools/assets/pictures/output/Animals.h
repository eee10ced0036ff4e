#pragma once

#include "tools/assets/pictures/Library.h"

namespace assets {

/// An animal, known by its figures "Region/<region>/animals…/<slug>".
struct Animal {
    std::string Figure(std::string_view folder) const { return fmt::format("Region/{}/{}/{}", region, folder, slug); }

    std::string region;
    std::string slug;
    /// Its first figure.
    Location where;
};

/// Every animal that has any figure. Names that end in a digit are variations and frames of another.
std::vector<Animal> FindAnimals(const Library& library);

/// The JSON table of hat anchors. Throws if an animal lacks a figure or has a missing or impossible anchor.
std::string MakeHatAnchorTable(const Library& library);

} // namespace assets
