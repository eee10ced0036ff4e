#pragma once

#include "game/core/ConfigSayings.h"
#include "game/park/lots/EnclosedLot.h"
#include "game/park/lots/Footer.h"

/// An empty enclosure that holds the place of a lot that has no class yet.
// TODO(park): delete this file once nothing uses it.
class BareLot final : public EnclosedLot {
public:
    explicit BareLot(int index) : EnclosedLot(index) {
        const float wallHeight = Config::LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT + 2;
        AddFloor("Region/Construction/dirtfloor");
        AddWalkway();
        AddLeftWall(wallHeight);
        AddRightWall(wallHeight);
        AddFence();
        AddWalkwayVisitors();
    }

    std::string GetVisitorSaying() const override { return Config::CONSTRUCTION_VISITOR_SAYINGS.GetRandomItem(); }
};

template <LotKind KIND>
using BareLotData = PlainLotData<KIND, BareLot, Footer>;
