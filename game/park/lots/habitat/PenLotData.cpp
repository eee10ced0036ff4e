#include "game/park/lots/habitat/PenLotData.h"

#include "game/park/lots/habitat/ConstructionLot.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/park/lots/habitat/PenLotFooter.h"

Lot* PenLotData::CreateLot(int index) {
    if (penData->IsBuilding())
        return Make<ConstructionLot>(penData, index);
    // TODO(incidents): pass a PenMishap. MissingAnimalIncident: missingCount = endPens.size() in its startPen, and
    // elsewhere one stray of the start pen's kind for each time this pen is in endPens. LostHatIncident: lostHat =
    // hatData in its targetPen.
    return Make<PenLot>(penData, index);
}

Footer* PenLotData::CreateFooter() {
    return Make<PenLotFooter>(penData);
}
