/*
 * One class serves both kinds of travel: its protected constructor takes the Travel value, and two
 * final subclasses fix it to Air or Space.
 */
#pragma once

#include "game/park/lots/Footer.h"
#include "game/park/lots/travel/Travel.h"

/// Names the destination, opens the hangar and starts the trip.
class TravelLotFooter : public Footer {
protected:
    explicit TravelLotFooter(Travel travel);

private:
    void AddGoButton();
    void HandleUpdate() override;
    void ShowDestination();
    void UpdateBlinking();

    Travel _travel;
    // The destination last drawn, null until one is chosen. HandleUpdate compares it with the
    // stored one.
    RegionData* _region = nullptr;
    Ref<MultiDualLabel> _regionMulti;
    Ref<SimpleButton> _changeButton;
    Ref<SimpleButton> _goButton;
};

class HelipadLotFooter final : public TravelLotFooter {
public:
    HelipadLotFooter() : TravelLotFooter(Travel::Air) {}
};

class LaunchPadLotFooter final : public TravelLotFooter {
public:
    LaunchPadLotFooter() : TravelLotFooter(Travel::Space) {}
};
