#pragma once

#include "framework/scene/FContainer.h"

class AnimalData;
class FSprite;

/// An animal's small figure, standing on its shadow.
class AnimalIcon final : public FContainer {
public:
    explicit AnimalIcon(const AnimalData* animal);

    const AnimalData* const animal;
};

/// An animal's big figure over a faint copy of itself.
class AnimalBigFlatIcon final : public FContainer {
public:
    explicit AnimalBigFlatIcon(const AnimalData* animal);

    const AnimalData* const animal;
    const Ref<FSprite> shadowSprite;
    const Ref<FSprite> animalSprite;
};
