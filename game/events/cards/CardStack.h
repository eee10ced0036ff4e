#pragma once

#include "framework/input/FTouch.h"
#include "game/events/cards/Card.h"

class FLabel;
class FSliceSprite;

/// The cards of one type: the oldest shows, under their count. Its origin is its top right corner.
class CardStack final : public FContainer, public FSingleTouchableInterface {
public:
    CardStack(CardType cardType, float timeUntilBlink);

    void AddCard(Card* card, bool shouldCheckDuplicates);
    void RemoveCard(Card* card);
    void RemoveAllCards();
    /// Pops for arrivals, drops cards that no longer apply, and blinks now and then.
    void HandleUpdate(bool forceValidCheck);

    bool IsTouchableAt(Vector2 position) const override;
    bool HandleSingleTouchBegan(const FTouch& touch) override;

    /// In order of arrival.
    const std::vector<Ref<Card>>& cards() const { return _cards; }
    /// 0 while it is empty.
    float height() const;

    const CardType cardType;

private:
    FSliceSprite* AddFrame(float alpha);
    void UpdateCards();
    void Pop(float fromScale);
    void Blink();
    void HandleTap();

    std::vector<Ref<Card>> _cards;
    Ref<FSliceSprite> _border;
    Ref<FContainer> _cardHolder;
    Ref<FLabel> _countLabel;
    std::size_t _previousCardCount = 0;
    float _timeUntilBlink;
};
