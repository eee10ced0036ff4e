#pragma once

#include "game/events/cards/Card.h"

class CardStack;

/// The feed: a column of card stacks in the park's top right corner. Cards are never saved.
class CardManager final : public FContainer {
public:
    CardManager();

    /// A card whose type has no stack is dropped.
    void AddCard(Card* card, bool shouldCheckDuplicates);
    /// Drops the cards that no longer apply now, rather than within a quarter of a second.
    void DoValidCheck();
    void ClearAllCards();

    bool IsShowing() const;
    /// Null for a type without a stack.
    CardStack* GetStack(CardType cardType) const;

private:
    void HandleUpdate();

    /// From top to bottom.
    std::vector<Ref<CardStack>> _cardStacks;
};
