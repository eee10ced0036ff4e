/*
 * Derives the element names of a region's button skin and ground tiles from its slug. The button
 * colour must be set beforehand, as the skin takes it in here.
 */
#include "game/catalogue/RegionTheme.h"

void RegionTheme::NameElements(const std::string& regionSlug) {
    simpleButtonColor = {regionSlug, buttonColor, "Explore/" + regionSlug + "/SimpleButton"};

    const std::string tiles = "Region/" + regionSlug + "/bg/";
    empty = tiles + "empty";
    pathTB = tiles + "pathTB";
    pathLR = tiles + "pathLR";
    pathTL = tiles + "pathTL";
    pathTR = tiles + "pathTR";
    pathBL = tiles + "pathBL";
    pathBR = tiles + "pathBR";
}
