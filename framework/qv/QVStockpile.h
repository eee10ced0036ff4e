#pragma once

#include "framework/qv/QVRandom.h"

#include <algorithm>
#include <concepts>
#include <deque>

/// A weighted random bag. A draw can make everything else likelier, so that a thing seldom comes up twice in a row.
template <typename T>
class QVStockpile {
public:
    struct Item {
        T thing;
        float weight = 0;
        /// The weight that draws go by.
        float liveWeight = 0;
    };

    template <std::ranges::input_range List = std::initializer_list<T>>
    static QVStockpile CreateEqual(const List& things) {
        QVStockpile bag;
        for (const auto& thing : things)
            bag.Add(T(thing), 1);
        return bag;
    }

    QVStockpile& Add(T thing, float weight) {
        AddItem(std::move(thing), weight);
        return *this;
    }

    /// The item stays where it is when more are added.
    Item& AddItem(T thing, float weight) { return items.emplace_back(Item{std::move(thing), weight, weight}); }

    /// The first item that holds `thing`, or null.
    Item* GetItem(const T& thing) {
        const auto found = std::ranges::find(items, thing, &Item::thing);
        return found == items.end() ? nullptr : &*found;
    }

    float GetTotalWeight() const {
        float total = 0;
        for (const Item& item : items)
            total += item.liveWeight;
        return total;
    }

    void ResetLiveWeights() {
        for (Item& item : items)
            item.liveWeight = item.weight;
    }

    /// An empty bag gives the default value, and one whose weights are all 0 its first thing.
    T GetRandomItem() const {
        const Item* drawn = Draw();
        return drawn ? drawn->thing : T();
    }

    T GetRandomItem(bool shouldAdjustWeights) {
        const Item* drawn = Draw();
        if (drawn && shouldAdjustWeights)
            AdjustWeights([&](const Item& item) { return &item == drawn; }, EVERYTHING);
        return drawn ? drawn->thing : T();
    }

    /// Draws only among the things that `isInPlay` accepts. The others are out of the bag for this draw, whatever
    /// their weights; with none in play, the default value.
    T GetRandomItemAmong(std::predicate<const T&> auto isInPlay) const {
        const Item* drawn = Draw(isInPlay);
        return drawn ? drawn->thing : T();
    }

    /// Adjusts the weights as if `thing` had just been drawn.
    void ForceAdjustWeights(const T& thing) { ForceAdjustWeightsAmong(thing, EVERYTHING); }

    /// The same among the things that `isInPlay` accepts. The others keep their live weights, so that a thing left
    /// out of many draws does not come back with the weight of all of them.
    void ForceAdjustWeightsAmong(const T& thing, std::predicate<const T&> auto isInPlay) {
        AdjustWeights([&](const Item& item) { return item.thing == thing; }, isInPlay);
    }

    std::deque<Item> items;

private:
    static constexpr auto EVERYTHING = [](const T&) { return true; };

    const Item* Draw(std::predicate<const T&> auto isInPlay) const {
        float total = 0;
        for (const Item& item : items)
            total += isInPlay(item.thing) ? item.liveWeight : 0;
        const float target = total * QVRandom::Float();
        float sum = 0;
        for (const Item& item : items) {
            if (!isInPlay(item.thing))
                continue;
            sum += item.liveWeight;
            if (sum >= target)
                return &item;
        }
        return nullptr;
    }

    const Item* Draw() const { return Draw(EVERYTHING); }

    void AdjustWeights(auto wasDrawn, std::predicate<const T&> auto isInPlay) {
        for (Item& item : items) {
            if (isInPlay(item.thing))
                item.liveWeight = wasDrawn(item) ? item.weight : item.liveWeight + item.weight;
        }
    }
};
