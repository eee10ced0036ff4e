#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>

/// Removes and returns the last item. Throws `std::out_of_range` for an empty list.
template <typename List>
typename List::value_type Pop(List& list) {
    if (list.empty())
        throw std::out_of_range("Can't pop an empty list");
    typename List::value_type item = std::move(list.back());
    list.pop_back();
    return item;
}

/// Removes and returns the first item. Throws `std::out_of_range` for an empty list.
template <typename List>
typename List::value_type Shift(List& list) {
    if (list.empty())
        throw std::out_of_range("Can't shift an empty list");
    typename List::value_type item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

/// The position of the first item that equals `item`, or -1.
template <std::ranges::input_range List, typename T>
int IndexOf(const List& list, const T& item) {
    int index = 0;
    for (const auto& candidate : list) {
        if (candidate == item)
            return index;
        index++;
    }
    return -1;
}

template <std::ranges::input_range List, typename T>
bool Contains(const List& list, const T& item) {
    return IndexOf(list, item) >= 0;
}

/// Removes only the first item that equals `item`, and tells whether there was one.
template <typename List, typename T>
bool RemoveItem(List& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// A stable sort that allocates nothing and is quick on an almost sorted list. Tells whether anything moved.
template <std::ranges::random_access_range List, typename Less = std::less<>>
bool InsertionSort(List& list, Less comesBefore = {}) {
    const auto first = std::ranges::begin(list);
    static_assert(std::is_same_v<decltype(comesBefore(*first, *first)), bool>, "Compare as with <, not three ways");
    bool didMove = false;
    for (auto next = first; next != std::ranges::end(list); ++next) {
        for (auto item = next; item != first && comesBefore(*item, *(item - 1)); --item) {
            std::iter_swap(item, item - 1);
            didMove = true;
        }
    }
    return didMove;
}
