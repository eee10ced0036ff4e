#pragma once

#include "game/park/lots/travel/Travel.h"
#include "game/ui/panels/Panel.h"

class SimpleButton;

/// The hangar: a row for each region, to choose it as the destination or to buy the next vehicle.
class RegionSelectPanel final : public Panel {
public:
    explicit RegionSelectPanel(Travel travel);

private:
    void SetupRegions(Travel travel);
    SimpleButton* AddButton(const RegionData* region, Vector2 position, float buttonWidth);
    void AddInfoButton(const SimpleButton* row, const RegionData* region, bool isEnabled);
    void OfferDestination(SimpleButton* row, RegionData* region);
    void OfferVehicle(SimpleButton* row, RegionData* region);
};
