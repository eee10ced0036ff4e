/*
 * Makes the lot and the footer of a garden, both from the same region.
 */
#include "game/park/lots/garden/GardenLotData.h"

#include "game/park/lots/garden/GardenLot.h"
#include "game/park/lots/garden/GardenLotFooter.h"

Lot* GardenLotData::CreateLot(int index) {
    return Make<GardenLot>(region, index);
}

Footer* GardenLotData::CreateFooter() {
    return Make<GardenLotFooter>(region);
}
