#pragma once
#include "game/park/lots/BareLot.h"
using AdminLotData = BareLotData<LotKind::Office>; // TODO(office): AdminLot
