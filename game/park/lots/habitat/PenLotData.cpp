/*
 * Turns a pen's descriptor into the construction site or the habitat that the park shows, and into
 * the footer that serves both.
 */
#include "game/park/lots/habitat/PenLotData.h"

#include "game/app/Core.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/park/lots/habitat/ConstructionLot.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/park/lots/habitat/PenLotFooter.h"

Lot* PenLotData::CreateLot(int index) {
    if (penData->IsBuilding())
        return Make<ConstructionLot>(penData, index);
    // With no incident running, the habitat gets an empty mishap.
    const Incident* incident = Core::incidentManager->currentIncident;
    return Make<PenLot>(penData, index, incident ? incident->GetMishap(penData) : PenMishap{});
}

Footer* PenLotData::CreateFooter() {
    return Make<PenLotFooter>(penData);
}
