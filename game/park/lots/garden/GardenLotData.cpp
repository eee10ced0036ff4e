#include "game/park/lots/garden/GardenLotData.h"

#include "game/park/lots/BareLot.h"

Lot* GardenLotData::CreateLot(int index) {
    return Make<BareLot>(index); // TODO(gardens): GardenLot
}

Footer* GardenLotData::CreateFooter() {
    return Make<Footer>(); // TODO(gardens): GardenLotFooter
}
