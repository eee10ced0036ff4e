/*
 * Picks an outfit for the worker's type and leaves the rest to the visitor.
 */
#include "game/park/entities/WorkerEntity.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"

#include <fmt/format.h>

namespace {

std::string DrawOutfitName(WorkerType type) {
    // One roll serves both choices. For builders the upper bounds are exclusive, so a roll below
    // 0.2 gives 12 to 19 and the others 1 to 10.
    const float roll = QVRandom::Float();
    const char sex = roll < 0.5f ? 'F' : 'M';
    if (type == WorkerType::Construction)
        return fmt::format("Region/Construction/workers/{}",
                           roll < 0.2f ? QVRandom::Range(12, 20) : QVRandom::Range(1, 11));
    if (type == WorkerType::Helipad)
        return fmt::format("Region/Helipad/workers/AirportPeople{}{}", sex, QVRandom::Int(8));
    return fmt::format("Region/LaunchPad/workers/SpacePeople{}{}", sex, QVRandom::Int(6));
}

FAtlasElement* DrawOutfit(WorkerType type) {
    FAtlasElement* outfit = Vexlo::atlasManager->GetElementWithName(DrawOutfitName(type));
    // Must precede the base constructor, which measures the body for its shadow.
    outfit->UseTrimmedSizeAsBounds();
    return outfit;
}

} // namespace

WorkerEntity::WorkerEntity(EntityArea* area, float startX, float startY, WorkerType workerType)
    : VisitorEntity(DrawOutfit(workerType), area, startX, startY) {}
