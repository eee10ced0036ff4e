#pragma once

#include "framework/scene/FContainer.h"

class AnimalData;
class Chip;
class FSprite;
class TokenAnimal;
struct CoinType;

/// What can lie under a chip. It has no look until it is shown.
class Token : public FContainer {
public:
    /// Builds the look. There need not be a chip.
    virtual void ShowOnChip(Chip* chipToShowOn) = 0;
    /// Changes the container, and stays where it is on the screen.
    void MoveInto(FContainer* newContainer);

    Weak<Chip> chip;
};

/// One cell of an animal's pattern.
class AnimalToken final : public Token {
public:
    explicit AnimalToken(AnimalData* animal) : animal(animal) {}

    void ShowOnChip(Chip* chipToShowOn) override;
    /// Leaves the animal's silhouette on the chip.
    void MarkChip();

    AnimalData* const animal;
    Ref<FSprite> bgSprite;
    Ref<TokenAnimal> tokenAnimal;
};

/// A coin, or the premium token.
class CoinToken final : public Token {
public:
    explicit CoinToken(const CoinType* coinType) : coinType(coinType) {}

    void ShowOnChip(Chip* chipToShowOn) override;
    bool isGlim() const;

    const CoinType* const coinType;
};
