/*
 * Looks up what a theme shows for a grid cell: an element name by path shape, or an obstacle by
 * index.
 */
#include "game/core/scenery/Cell.h"

#include "game/catalogue/RegionTheme.h"

std::string_view PathCell::GetElementNameForTheme(const RegionTheme& theme) const {
    switch (shape) {
    case PathShape::TopBottom: return theme.pathTB;
    case PathShape::LeftRight: return theme.pathLR;
    case PathShape::TopLeft: return theme.pathTL;
    case PathShape::TopRight: return theme.pathTR;
    case PathShape::BottomLeft: return theme.pathBL;
    case PathShape::BottomRight: return theme.pathBR;
    default: return "Helpers/16by12";
    }
}

const CollidableData& CollidableCell::GetCollidableDataForTheme(const RegionTheme& theme) const {
    // With five obstacles, index 7 gives number 4 and -1 gives 0. The theme needs at least one.
    return theme.collidables[std::clamp(index, 0, static_cast<int>(theme.collidables.size()) - 1)];
}
