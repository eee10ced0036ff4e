#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

/// The first item. Throws `std::out_of_range` for an empty list.
template <typename List>
decltype(auto) GetFirstItem(List& list) {
    if (list.empty())
        throw std::out_of_range("An empty list has no first item");
    return list.front();
}

/// The last item. Throws `std::out_of_range` for an empty list.
template <typename List>
decltype(auto) GetLastItem(List& list) {
    if (list.empty())
        throw std::out_of_range("An empty list has no last item");
    return list.back();
}

template <typename List>
void Push(List& list, typename List::value_type item) {
    list.push_back(std::move(item));
}

/// Puts the item first.
template <typename List>
void Unshift(List& list, typename List::value_type item) {
    list.insert(list.begin(), std::move(item));
}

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

/// For an array of which only the first `count` slots are in use: removes the first of them that equals `item` by
/// moving the used slots after it one place left, lowers `count`, and tells whether there was one. The slot that is no
/// longer in use keeps what it held.
template <std::ranges::random_access_range Items, typename T>
bool RemoveItem(Items& items, const T& item, int& count) {
    const auto used = std::ranges::begin(items) + std::clamp<std::ptrdiff_t>(count, 0, std::ranges::ssize(items));
    const auto found = std::find(std::ranges::begin(items), used, item);
    if (found == used)
        return false;
    std::copy(found + 1, used, found);
    count--;
    return true;
}

/// `count` copies of `item`; none for a count below 1. A string literal gives pointers to it.
template <typename T>
std::vector<T> CreateArrayFilledWithItem(T item, int count) {
    return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), item);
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
