#pragma once

#include "game/park/lots/travel/TravelLot.h"
#include "game/park/lots/travel/TravelLotFooter.h"

/// The airfield, from which trips go to the standard regions.
class HelipadLot final : public TravelLot {
public:
    explicit HelipadLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void AddEnclosure();
    void AddBuildings();
    /// Lays the road from the hangar to the tower, and returns the middle of the pad that branches off it.
    Vector2 AddAsphalt();
    void AddPad(Vector2 middle);
};

using HelipadLotData = PlainLotData<LotKind::Helipad, HelipadLot, HelipadLotFooter>;
