/*
 * Gathers animals from the sprite names of the library and writes their hat anchors as JSON.
 * FindAnimals merges the figure folders into one list without repeats. MakeHatAnchorTable walks
 * that list, demands a figure in every folder and checks both anchors before it adds a row. The
 * first failed check throws with a source location, so no partial table is returned.
 */
#include "tools/assets/pictures/output/Animals.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assets {
namespace {

// The order decides which figure FindAnimals meets first, and so the location that later errors
// about an animal point to.
constexpr const char* FIGURE_FOLDERS[] = {"animals", "animals_sleep", "animals_big", "animals_big_sleep"};

// The limits are inclusive. DrawInHat measures x from the middle of the figure and y upwards from
// its bottom edge, so top is the larger number.
struct AnchorBounds {
    double left, right, bottom, top;
};
constexpr AnchorBounds AWAKE_BOUNDS{-5.5, -0.5, 4, 12};
constexpr AnchorBounds ASLEEP_BOUNDS{-5.5, 2, 3, 9};

HatAnchor CheckedAnchor(const Library& library, const std::string& figure, AnchorBounds bounds) {
    const Sprite& sprite = library.sprites().at(figure);
    if (!sprite.hat)
        throw SourceError(sprite.where, "'{}' has no hat anchor", figure);
    const HatAnchor& hat = *sprite.hat;
    // Halves are exact in binary, so comparing the remainder with zero is reliable, also for
    // negative values such as -5.5.
    if (std::fmod(hat.x, 0.5) != 0 || std::fmod(hat.y, 0.5) != 0) {
        throw SourceError(hat.where, "a hat anchor is a multiple of 0.5");
    }
    if (hat.x < bounds.left || hat.x > bounds.right || hat.y < bounds.bottom || hat.y > bounds.top) {
        throw SourceError(hat.where, "the hat anchor is out of bounds: x is {} to {}, y is {} to {}", bounds.left,
                          bounds.right, bounds.bottom, bounds.top);
    }
    return hat;
}

} // namespace

std::vector<Animal> FindAnimals(const Library& library) {
    std::vector<Animal> animals;
    for (const char* folder : FIGURE_FOLDERS) {
        for (const Match& match : library.Find(fmt::format("Region/*/{}/*", folder))) {
            const Animal animal{match.captures[0], match.captures[1], library.sprites().at(match.name).where};
            const auto isSame = [&](const Animal& other) {
                // The same slug in two regions makes two animals.
                return other.region == animal.region && other.slug == animal.slug;
            };
            // The cast is needed because isdigit is undefined for negative char values.
            const bool isVariation = std::isdigit(static_cast<unsigned char>(match.name.back()));
            if (!isVariation && std::ranges::none_of(animals, isSame))
                animals.push_back(animal);
        }
    }
    return animals;
}

std::string MakeHatAnchorTable(const Library& library) {
    std::vector<std::string> rows;
    for (const Animal& animal : FindAnimals(library)) {
        // This comes before CheckedAnchor, whose at() would otherwise fail on a missing figure
        // without naming a source location.
        for (const char* folder : FIGURE_FOLDERS) {
            if (library.Contains(animal.Figure(folder)))
                continue;
            throw SourceError(animal.where, "{} lacks the figure '{}'", animal.slug, animal.Figure(folder));
        }
        const HatAnchor awake = CheckedAnchor(library, animal.Figure("animals"), AWAKE_BOUNDS);
        const HatAnchor asleep = CheckedAnchor(library, animal.Figure("animals_sleep"), ASLEEP_BOUNDS);
        if (asleep.y > awake.y)
            throw SourceError(asleep.where, "the hat anchor is higher asleep than awake");
        // A row looks like "sheep":{"awake":[-3.5,8.5],"asleep":[-1.5,6.5]}.
        rows.push_back(fmt::format(R"({:?}:{{"awake":[{},{}],"asleep":[{},{}]}})", animal.slug, awake.x, awake.y,
                                   asleep.x, asleep.y));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(rows, ",\n"));
}

} // namespace assets
