#pragma once

#include "game/events/cards/Card.h"

class PenData;
class RegionData;
struct Tier;

/// Stays until its pen wakes. A tap leads to the nearest sleeping pen.
class AnimalAsleepCard final : public Card {
public:
    explicit AnimalAsleepCard(PenData* penData);

    bool CheckEqual(const Card* other) const override;
    bool IsValid() const override;
    bool DoAction() override;

    const Ref<PenData> penData;
};

/// Offers a short party that wakes every pen.
class GroovaWakeCard final : public Card {
public:
    GroovaWakeCard() : Card(CardType::GroovaWake, "UI/Cards/Card_GroovaWake") {}

    bool CheckEqual(const Card* other) const override { return dynamic_cast<const GroovaWakeCard*>(other); }
    bool IsValid() const override;
    bool DoAction() override;
};

/// The park has a new size.
class TierCard final : public Card {
public:
    TierCard(const Tier* oldTier, const Tier* newTier)
        : Card(CardType::Star, "UI/Cards/Card_Star"), oldTier(oldTier), newTier(newTier) {}

    bool CheckEqual(const Card* other) const override;
    bool IsValid() const override;
    bool DoAction() override;

    const Tier* const oldTier;
    const Tier* const newTier;
};

/// A region has earned its freedom garden.
class GardenTrophyCard final : public Card {
public:
    explicit GardenTrophyCard(const RegionData* region)
        : Card(CardType::Star, "UI/Cards/Card_Trophy"), region(region) {}

    bool CheckEqual(const Card* other) const override;
    bool DoAction() override;

    const RegionData* const region;
};

/// Leads to a building site. Nothing posts it at present, and the feed has no stack for it.
class BuildCard final : public Card {
public:
    explicit BuildCard(PenData* penData);

    bool CheckEqual(const Card* other) const override;
    bool DoAction() override;

    const Ref<PenData> penData;
};
