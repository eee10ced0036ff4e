/*
 * Fills the hat catalogue from a fixed table, then places hats on the animals. `Setup` hands out
 * pointers into that table, which lives until the program ends, so a hat can be recognised by its
 * address, as `ItemSet` does. The full list and the code map cover every hat, while the store list
 * is a filtered, sorted copy. The animals have to be in `animalPedia.allAnimals` beforehand, or
 * they get no anchors.
 */
#include "game/catalogue/items/Hatter.h"

#include "game/catalogue/AnimalPedia.h"
#include "platform/Resources.h"

#include <nlohmann/json.hpp>

namespace {

using namespace ItemCurrency;

// clang-format off
// Name, save code, title, price, currency, place in the store.
const HatData HATS[] = {
    {{"BackwardsCap",    '8', "Backwards Cap",    1000,   COINS, 1}},
    {{"Sunglasses",      '1', "Sunglasses",       1,      GLIM,  7}},
    {{"WitchHat",        '2', "Witch Hat",        2,      GLIM,  11}},
    {{"TrafficCone",     '5', "Traffic Cone",     3,      GLIM,  13}},
    {{"PoliceHat",       '9', "Police Hat",       3,      GLIM,  12}},
    {{"FirefighterHat",  '!', "Firefighter Hat",  4,      GLIM,  16}},
    {{"Halo",            '3', "Halo",             10,     GLIM,  29}},
    {{"BaseballHat",     'b', "Baseball Cap",     5000,   COINS, 2}},
    {{"BavarianHat",     'a', "Tyrolean Hat",     10'000, COINS, 3}},
    {{"WinterHat",       'w', "Winter Hat",       15'000, COINS, 4}},
    {{"GradCap",         'G', "Grad Cap",         20'000, COINS, 5}},
    {{"BowlerHat",       'o', "Bowler Hat",       25'000, COINS, 6}},
    {{"SantaHat",        'S', "Santa Hat",        2,      GLIM,  9}},
    {{"Hardhat",         'h', "Hard Hat",         2,      GLIM,  8}},
    {{"Visor",           'v', "Visor",            2,      GLIM,  10}},
    {{"Beret",           'r', "Beret",            3,      GLIM,  14}},
    {{"SunHat",          'u', "Sun Hat",          3,      GLIM,  15}},
    {{"Fez",             'p', "Fez",              4,      GLIM,  19}},
    {{"TenGallonHat",    'g', "Ten Gallon Hat",   4,      GLIM,  17}},
    {{"VikingHelmet",    'k', "Viking Helmet",    4,      GLIM,  18}},
    {{"DerbyHat",        'd', "Derby Hat",        5,      GLIM,  20}},
    {{"StripedHat",      'C', "Striped Hat",      5,      GLIM,  21}},
    {{"TopHat",          't', "Top Hat",          5,      GLIM,  22}},
    {{"VRHMD",           'V', "VR Headset",       6,      GLIM,  23}},
    {{"ChefHat",         'H', "Chef Hat",         6,      GLIM,  24}},
    {{"FootballHelmet",  'f', "Football Helmet",  7,      GLIM,  25}},
    {{"PirateHat",       'P', "Pirate Hat",       7,      GLIM,  26}},
    {{"JesterHat",       'j', "Jester Hat",       8,      GLIM,  28}},
    {{"CenturionHelmet", 'e', "Centurion Helmet", 8,      GLIM,  27}},
    {{"Crown",           'c', "Crown",            10,     GLIM,  30}},
    {{"SpaceHelmet",     's', "Space Helmet",     -1,     GLIM,  0}},
};
// clang-format on

/// The anchors are marked in the animals' pictures and compiled into one resource. An animal it lacks keeps 0, 0.
void ApplyHatAnchors(AnimalPedia& animalPedia) {
    if (!platform::Resources::IsInstalled())
        return;
    // An absent resource reads as an empty object, so no animal finds a row. Text that is present
    // but malformed makes `parse` throw, which ends `Setup`.
    const auto anchors = nlohmann::json::parse(platform::Resources::Get().Read("Data/HatAnchors.json").value_or("{}"));
    const auto toVector = [](const nlohmann::json& pair) { return Vector2{pair.at(0), pair.at(1)}; };
    for (AnimalData* animal : animalPedia.allAnimals) {
        // Rows are keyed by slug, such as "raccoon", so a renamed slug needs a renamed row. A row
        // must have both keys, with two numbers each, because `at` throws on a missing one.
        if (const auto row = anchors.find(animal->slug); row != anchors.end()) {
            animal->smallHatPos = toVector(row->at("awake"));
            animal->smallHatSleepPos = toVector(row->at("asleep"));
        }
    }
}

} // namespace

void Hatter::Setup(AnimalPedia& animalPedia) {
    for (const HatData& hat : HATS) {
        allHatDatas.push_back(&hat);
        // Case matters: 'g' is the Ten Gallon Hat, 'G' the Grad Cap. If two hats shared a code,
        // only the later one would stay in the map.
        allHatDatasByChar[hat.character] = &hat;
    }
    // Works on a copy, so `allHatDatas` keeps the table's order and the unsold hat.
    buyableHatDatas = InStoreOrder(allHatDatas);
    // Searched in the full list, since a cost of -1 keeps this hat out of `buyableHatDatas`.
    spaceHelmet = FindItemNamed(allHatDatas, "SpaceHelmet");
    ApplyHatAnchors(animalPedia);
}
