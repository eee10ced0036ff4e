/*
 * Finds an animal's pictures in the atlas by building their element names from the region's slug,
 * a folder and the animal's slug. The folder tells small from big and awake from asleep, and a
 * suffix picks a frame or a look. Nothing is kept here, so each call asks the atlas manager again.
 */
#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"

#include <fmt/core.h>

namespace {

FAtlasElement* Figure(const AnimalData& animal, std::string_view folder, std::string_view suffix = "") {
    // The animal must already have its region, which AnimalPedia::AddRegion sets. Slugs "farm" and
    // "cow" with the folder "animals" and the suffix "_1" give "Region/farm/animals/cow_1".
    return Vexlo::atlasManager->GetElementWithName(
        fmt::format("Region/{}/{}/{}{}", animal.region->slug, folder, animal.slug, suffix));
}

std::vector<FAtlasElement*> Figures(const AnimalData& animal, std::string_view folder,
                                    const std::vector<std::string>& suffixes) {
    // The result follows the order of the suffixes, and an empty list gives an empty result
    // without asking the atlas.
    std::vector<FAtlasElement*> elements;
    for (const std::string& suffix : suffixes)
        elements.push_back(Figure(animal, folder, suffix));
    return elements;
}

} // namespace

FAtlasElement* AnimalData::smallElement() const {
    return Figure(*this, "animals");
}

FAtlasElement* AnimalData::smallSleepElement() const {
    return Figure(*this, "animals_sleep");
}

FAtlasElement* AnimalData::bigElement() const {
    return Figure(*this, "animals_big");
}

FAtlasElement* AnimalData::bigSleepElement() const {
    return Figure(*this, "animals_big_sleep");
}

std::vector<FAtlasElement*> AnimalData::animationFrames() const {
    return Figures(*this, "animals", frameSuffixes);
}

std::vector<FAtlasElement*> AnimalData::smallElementVariations() const {
    return Figures(*this, "animals", variationSuffixes);
}

std::vector<FAtlasElement*> AnimalData::smallSleepVariations() const {
    return Figures(*this, "animals_sleep", sleepVariationSuffixes);
}
