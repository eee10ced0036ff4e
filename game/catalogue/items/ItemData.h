#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FAtlasElement;

/// The two values of `costIsGlim`, for the tables.
namespace ItemCurrency {
constexpr bool COINS = false;
constexpr bool GLIM = true;
} // namespace ItemCurrency

/// What hats and decorations have in common.
struct StoreItemData {
    /// Names the sprite, and the item in a gift.
    std::string name;
    /// Stands for the item in saves; unique within its catalogue.
    char character;
    std::string title;
    /// Above 0 for everything that is sold.
    int cost;
    bool costIsGlim;
    /// Counts from 1. Coin items come first, the cheapest leading.
    int storePosition;
};

/// A hat for an animal to wear.
class HatData : public StoreItemData {
public:
    FAtlasElement* smallElement() const;
};

/// Something to put in one of a pen's four decoration slots.
class DecorData : public StoreItemData {
public:
    FAtlasElement* element() const;
};

/// A toy that the animals of a pen kick about. It has a price in either currency.
class ToyData {
public:
    std::string name;
    char character;
    std::string title;
    int glimCost;
    int coinCost;
    std::string description;
    /// Drawn with the shading of a ball on top.
    bool useBallOverlay = false;
    /// Element names; empty for a toy that is a single picture.
    std::vector<std::string> flipbookFrames;
    bool isAnimated = !flipbookFrames.empty();
    float animFrameTime = 0.25f;
    bool shouldAnimateOnGround = false;
    bool shouldSparkle = false;
    bool shouldRotate = true;
    /// Points per second. When negative, a flight's time is drawn at random instead of following from its length.
    float flightSpeed = -1;
    float minFlightTime = 1.2f;
    float maxFlightTime = 1.5f;
    float shadowOffsetY = 0;

    FAtlasElement* element() const;
};

template <typename Item>
const Item* FindItemNamed(const std::vector<const Item*>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : *found;
}

template <typename Item>
const Item* FindItemWithCode(const std::map<char, const Item*>& itemsByChar, char character) {
    const auto found = itemsByChar.find(character);
    return found == itemsByChar.end() ? nullptr : found->second;
}

/// Those of the items that are sold, in the order of the store.
template <typename Item>
std::vector<const Item*> InStoreOrder(std::vector<const Item*> items) {
    std::erase_if(items, [](const Item* item) { return item->cost <= 0; });
    std::ranges::sort(items, {}, &Item::storePosition);
    return items;
}
