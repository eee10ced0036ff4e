#pragma once

#include "game/events/incidents/IncidentPopup.h"

class AnimalEntity;
class LostHatIncident;

/// Asks whether to return a hat that has been found, or to buy it.
class LostHatPopup final : public IncidentPopup {
public:
    LostHatPopup(LostHatIncident* incident, AnimalEntity* wearer);

private:
    void HandleReturn();
    void HandleBuy();

    /// It has ended already, and another may be running.
    Ref<LostHatIncident> _incident;
    /// Goes with its lot, which may be rebuilt before the player answers.
    Weak<AnimalEntity> _wearer;
};
