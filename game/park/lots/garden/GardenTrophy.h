#pragma once

#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/records/VivarData.h"

/// The trophy that a kind has in its garden. Null until one has been freed or its pen is full.
inline const TrophyType* GetGardenTrophy(const AnimalData* animal) {
    const int freedCount = animal->GetFreedCount();
    const PenData* pen = Core::vivarData->GetPenForAnimal(animal);
    const bool isEarned = freedCount > 0 || (pen && pen->count >= Config::MAX_ANIMALS_PER_PEN);
    return isEarned ? TrophyType::GetTrophyTypeForFreedCount(freedCount) : nullptr;
}
