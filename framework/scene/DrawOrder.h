#pragma once

#include "framework/core/Object.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

/// Inserts `item` before whatever now stands at `index`, or moves it there when it is listed already. An index past
/// the end means the end. Tells whether the list changed.
template <typename T>
bool PlaceInOrder(std::vector<Ref<T>>& list, T* item, int index) {
    if (index < 0)
        throw std::out_of_range("A place in the drawing order cannot be negative");
    const auto target = list.begin() + std::min<std::ptrdiff_t>(index, std::ssize(list));
    const auto current = std::find(list.begin(), list.end(), item);
    if (current == list.end())
        list.insert(target, item);
    else if (target < current)
        std::rotate(target, current, current + 1);
    else if (target > current + 1)
        std::rotate(current, current + 1, target);
    else
        return false;
    return true;
}
