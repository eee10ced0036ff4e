#pragma once

#include "game/core/records/PenData.h"
#include "game/events/incidents/Incident.h"

/// Another park offers to buy a few animals of a well-stocked pen.
class SellAnimalIncident final : public Incident {
public:
    SellAnimalIncident();

    bool Start() override;

    Ref<PenData> penData;
    int sellCount = 0;
    int coins = 0;

private:
    int DrawPrice() const;
};
