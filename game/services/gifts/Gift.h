#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What a gift string such as "coins:500" or "hat:TopHat:2" asks for.
struct Gift {
    enum class Kind { Coins, Glim, SpaceCoins, Animal, Toy, Hat, Time };

    /// Each animal is added or freed by itself, so more would freeze the game.
    static constexpr int MAX_ANIMALS = 10'000;

    /// Nothing for an unknown kind, or a number that is missing, malformed or too large.
    static std::optional<Gift> Parse(std::string_view text);

    /// Gives it to the player and tells what it was, such as "500 coins". Nothing when there was nothing to give.
    std::optional<std::string> Grant() const;

    Kind kind;
    /// Of the animal, toy or hat.
    std::string name;
    /// As written. A negative one stands for a small default gift.
    int amount = 1;
};
