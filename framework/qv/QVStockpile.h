#pragma once

#include "framework/qv/QVRandom.h"

#include <algorithm>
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
            AdjustWeights([&](const Item& item) { return &item == drawn; });
        return drawn ? drawn->thing : T();
    }

    /// Adjusts the weights as if `thing` had just been drawn.
    void ForceAdjustWeights(const T& thing) {
        AdjustWeights([&](const Item& item) { return item.thing == thing; });
    }

    std::deque<Item> items;

private:
    const Item* Draw() const {
        const float target = GetTotalWeight() * QVRandom::Float();
        float sum = 0;
        for (const Item& item : items) {
            sum += item.liveWeight;
            if (sum >= target)
                return &item;
        }
        return nullptr;
    }

    void AdjustWeights(auto wasDrawn) {
        for (Item& item : items)
            item.liveWeight = wasDrawn(item) ? item.weight : item.liveWeight + item.weight;
    }
};
