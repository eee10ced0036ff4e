#pragma once

#include "framework/scene/FContainer.h"

#include <string_view>

class FSprite;

/// Decides a card's stack. `Build` has none.
enum class CardType { Sleep, Newspaper, Build, Incident, Star, Info, GroovaWake };

/// A small notice in the feed, which the player taps to act on.
class Card : public FContainer {
public:
    static constexpr float WIDTH = 28;
    static constexpr float HEIGHT = 20;

    Card(CardType cardType, std::string_view bgPath);

    /// Whether the other card repeats this one.
    virtual bool CheckEqual(const Card* other) const { return other == this; }
    /// Whether it still applies. It is asked four times a second.
    virtual bool IsValid() const { return true; }
    /// The reaction to a tap. Tells whether the card is used up.
    virtual bool DoAction() { return true; }

    /// Pops the card in. The feed pops the whole stack instead.
    void Show();

    const CardType cardType;
    const Ref<FSprite> bg;
};
