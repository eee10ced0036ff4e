#include "game/park/lots/habitat/PenLotData.h"

#include "game/park/lots/BareLot.h"

Lot* PenLotData::CreateLot(int index) {
    return Make<BareLot>(index); // TODO(habitat): ConstructionLot while penData->IsBuilding(), else PenLot
}

Footer* PenLotData::CreateFooter() {
    return Make<Footer>(); // TODO(habitat): PenLotFooter
}
