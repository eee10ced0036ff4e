#pragma once

#include "game/park/entities/VisitorEntity.h"

enum class WorkerType { Construction, Helipad, LaunchPad, TimeMachine };

/// A member of staff in the outfit of their lot, who follows a finger held over it, even through a popup.
class WorkerEntity final : public VisitorEntity {
public:
    WorkerEntity(EntityArea* area, float startX, float startY, WorkerType workerType);

private:
    void Update() override { Walk(FingerInArea()); }
};
