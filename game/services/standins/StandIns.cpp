#include "game/services/standins/StandIns.h"

#include "game/services/standins/StandInGames.h"
#include "game/services/standins/StandInPurchases.h"
#include "game/services/standins/StandInShareSheet.h"
#include "game/services/standins/StandInVideo.h"

template <typename StandIn>
void StandIns::InstallIfMissing() {
    // Checked before anything is made, so a real service must be installed before this constructor
    // runs.
    if (!StandIn::IsInstalled())
        _services.emplace_back(Make<StandIn>());
}

StandIns::StandIns() {
    InstallIfMissing<StandInPurchases>();
    InstallIfMissing<StandInVideo>();
    InstallIfMissing<StandInGames>();
    InstallIfMissing<StandInShareSheet>();
}
