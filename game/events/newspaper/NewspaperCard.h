#pragma once

#include "game/events/cards/Card.h"

class RegionData;
class ReviewScore;

/// A region's grade has risen. The card goes when the grade changes again.
class NewspaperCard final : public Card {
public:
    NewspaperCard(const RegionData* region, const ReviewScore* oldScore, const ReviewScore* newScore)
        : Card(CardType::Newspaper, "UI/Cards/Card_Newspaper"),
          region(region),
          oldScore(oldScore),
          newScore(newScore) {}

    bool CheckEqual(const Card* other) const override;
    bool IsValid() const override;
    bool DoAction() override;

    const RegionData* const region;
    const ReviewScore* const oldScore;
    const ReviewScore* const newScore;
};
