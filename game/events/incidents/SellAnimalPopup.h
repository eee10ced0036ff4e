#pragma once

#include "game/events/incidents/IncidentPopup.h"

class SellAnimalIncident;

/// Puts a purchase offer to the player. Either answer ends the incident.
class SellAnimalPopup final : public IncidentPopup {
public:
    explicit SellAnimalPopup(SellAnimalIncident* incident);

private:
    void HandleSell();
    void Finish();

    Ref<SellAnimalIncident> _incident;
};
