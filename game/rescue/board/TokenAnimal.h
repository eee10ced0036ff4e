#pragma once

#include "framework/scene/FContainer.h"

class AnimalData;
class FSprite;

/// An animal's big figure over its shadow. It is a dark shape until the park has an animal of that kind.
class TokenAnimal final : public FContainer {
public:
    TokenAnimal(const AnimalData* animal, float anchorY);

    /// Brings out the figure's colours, and has it wiggle.
    void Reveal();
    void StartWiggle();

    bool shouldWiggle = false;

private:
    /// The rarest kinds do not even give away their outline.
    bool IsShapeSecret() const;
    void FitSprites();
    void HandleUpdate();
    void Wiggle();

    const AnimalData* _animal;
    float _anchorY;
    Ref<FSprite> _shadowSprite;
    Ref<FSprite> _sprite;
    float _wiggleBaseTime = 0;
    bool _wasAnimalMystery;
};
