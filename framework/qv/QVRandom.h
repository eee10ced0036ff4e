#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector2.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <string>
#include <utility>

/// The shared source of random numbers. A seed gives the same sequence with every compiler and library.
///
/// The arguments choose between whole and fractional results, so only two `int`s or two `float`s compile: `Range(1,
/// 10)` gives 1 to 9, `Range(1.0f, 10.0f)` anything in between. Draw in separate statements where the order matters.
class QVRandom {
public:
    QVRandom() = delete;

    /// Starts afresh and forgets every pushed seed. The host calls it once, before the game starts.
    static void Seed(std::uint64_t seed);

    /// Sets the current sequence aside until `PopSeed` and draws from a new one: an arbitrary one, or that of `seed`.
    static void PushSeed();
    static void PushSeed(int seed);
    static void PopSeed();
    /// Pops every pushed seed.
    static void ResetSeed();

    /// From 0 up to, but never, 1.
    static float Float();
    static float Float(float max) { return Float() * max; }
    static double Double();

    static int Int();
    /// From 0 to `max` - 1; 0 for a `max` of 0.
    static int Int(int max) { return Range(0, max); }
    static int Int(std::floating_point auto) = delete;

    static float Range(float low, float high);
    /// From `low` to `high` - 1. Equal bounds give `low` without a draw; reversed ones still count up from `low`.
    static int Range(int low, int high);
    static void Range(auto, auto) = delete;

    /// The first draw of the sequence of `seed`. The current sequence is not touched.
    static float SeedFloat(int seed);
    static int SeedInt(int seed);
    static float SeedRange(int seed, float low, float high);
    static int SeedRange(int seed, int low, int high);
    static void SeedRange(int, auto, auto) = delete;

    static bool Bool(float chanceOfTrue = 0.5f) { return Double() < chanceOfTrue; }
    static ::Color Color(float alpha = 1);
    static Vector2 Vector2Normalized();
    static std::array<float, 3> Vector3Normalized();
    /// Digits and ASCII letters.
    static std::string GenerateRandomString(int numChars);

    /// An empty list gives the default value without a draw.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandomItem(const List& items) {
        if (std::ranges::empty(items))
            return {};
        return std::ranges::begin(items)[IndexInto(std::ranges::size(items))];
    }

    template <typename T>
    static T GetRandomItem(std::initializer_list<T> items) {
        return GetRandomItem<std::initializer_list<T>>(items);
    }

    static std::string GetRandomString(std::initializer_list<std::string> strings) { return GetRandomItem(strings); }

    /// Throws `std::out_of_range` for an empty list.
    template <std::ranges::random_access_range List>
    static void ReplaceRandomItem(List& items, std::ranges::range_value_t<List> item) {
        std::ranges::begin(items)[IndexInto(std::ranges::size(items))] = std::move(item);
    }

    /// Every order is equally likely.
    template <std::ranges::random_access_range List>
    static void Shuffle(List&& items) {
        const auto first = std::ranges::begin(items);
        for (std::size_t unplaced = std::ranges::size(items); unplaced > 1; unplaced--)
            std::iter_swap(first + (unplaced - 1), first + IndexInto(unplaced));
    }

    /// Narrows a draw to single precision without ever rounding it up to 1.
    static float ToUnitFloat(double draw);

private:
    static int IndexInto(std::size_t count);
};
