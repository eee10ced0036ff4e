#pragma once

#include "game/events/incidents/IncidentPopup.h"

class HappyEventIncident;

/// Makes up the story behind a windfall, and pays it.
class HappyEventPopup final : public IncidentPopup {
public:
    explicit HappyEventPopup(HappyEventIncident* incident);

private:
    void HandleCollect();

    Ref<HappyEventIncident> _incident;
};
