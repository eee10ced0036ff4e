#pragma once

#include "game/catalogue/CollidableData.h"
#include "game/catalogue/items/ItemData.h"

#include <map>
#include <string_view>
#include <vector>

/// The catalogue of decorations.
class Decorator {
public:
    /// Builds the catalogue; called once.
    void Setup();

    const DecorData* FindDecorForName(std::string_view name) const { return FindItemNamed(buyableDecorDatas, name); }

    std::vector<const DecorData*> allDecorDatas;
    /// In the order of the store.
    std::vector<const DecorData*> buyableDecorDatas;
    std::map<char, const DecorData*> allDecorDatasByChar;
    /// How each decoration stands in a pen, by its name.
    std::map<std::string, CollidableData> collidables;
};
