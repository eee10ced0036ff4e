#pragma once

#include "game/park/lots/travel/TravelLot.h"
#include "game/park/lots/travel/TravelLotFooter.h"

/// The spaceport, from which trips go to the Moon and Mars.
class LaunchPadLot final : public TravelLot {
public:
    explicit LaunchPadLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void AddEnclosure();
    void AddSign();
    void AddLaunchSite();
};

using LaunchPadLotData = PlainLotData<LotKind::LaunchPad, LaunchPadLot, LaunchPadLotFooter>;
