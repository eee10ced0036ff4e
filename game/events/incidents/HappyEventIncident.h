#pragma once

#include "game/core/records/PenData.h"
#include "game/events/incidents/Incident.h"

/// One of the pens earns the park a windfall.
class HappyEventIncident final : public Incident {
public:
    HappyEventIncident();

    bool Start() override;

    Ref<PenData> penData;
    int coins = 0;
};
