/*
 * Finds an item's picture in the atlas by a path built from its name; `Vexlo::atlasManager` must
 * be set first.
 */
#include "game/catalogue/items/ItemData.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"

FAtlasElement* HatData::smallElement() const {
    return Vexlo::atlasManager->GetElementWithName("Hats/small/" + name);
}

FAtlasElement* DecorData::element() const {
    return Vexlo::atlasManager->GetElementWithName("Decor/" + name);
}

FAtlasElement* ToyData::element() const {
    // Frame names already include their folder: "Toys/Disc_0" for the Flying Disc, but "Toys/"
    // plus the name for the Baseball.
    return Vexlo::atlasManager->GetElementWithName(isAnimated ? flipbookFrames.front() : "Toys/" + name);
}
