#pragma once

#include "game/catalogue/items/ItemData.h"

#include <map>
#include <string_view>
#include <vector>

class AnimalPedia;

/// The catalogue of hats.
class Hatter {
public:
    /// Builds the catalogue, and tells the animals where a hat sits on them; called once.
    void Setup(AnimalPedia& animalPedia);

    /// Null for an unknown name and for a hat that is not sold.
    const HatData* FindHatForName(std::string_view name) const { return FindItemNamed(buyableHatDatas, name); }

    std::vector<const HatData*> allHatDatas;
    /// In the order of the store.
    std::vector<const HatData*> buyableHatDatas;
    std::map<char, const HatData*> allHatDatasByChar;
    const HatData* spaceHelmet = nullptr;
};
