#pragma once

#include "game/catalogue/items/ItemData.h"

#include <map>
#include <string_view>
#include <vector>

/// The catalogue of toys.
class ToyManager {
public:
    /// Builds the catalogue; called once.
    void Setup();
    /// Opens the ball shop, for good, if the park holds enough animals.
    void Init();

    const ToyData* GetToyDataForChar(char character) const { return FindItemWithCode(allToyDatasByChar, character); }
    const ToyData* FindToyDataForName(std::string_view name) const { return FindItemNamed(allToyDatas, name); }

    /// In the order of the ball shop.
    std::vector<const ToyData*> allToyDatas;
    std::map<char, const ToyData*> allToyDatasByChar;
};
