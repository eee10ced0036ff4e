// Which lots the park has, from left to right.

#include "game/app/Core.h"
#include "game/catalogue/Gardener.h"
#include "game/core/Config.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/VivarData.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/end/EmptyLot.h"
#include "game/park/lots/entrance/EntranceLot.h"
#include "game/park/lots/garden/GardenLotData.h"
#include "game/park/lots/habitat/PenLotData.h"
#include "game/park/lots/holdingpen/HoldingPenLot.h"
#include "game/park/lots/office/AdminLot.h"
#include "game/park/lots/timemachine/TimeMachineLot.h"
#include "game/park/lots/travel/HelipadLot.h"
#include "game/park/lots/travel/LaunchPadLot.h"
#include "game/park/strip/StripScroller.h"

// The order of the calls is the order in the park, and the indices kept are those that Append
// returns. Runs in the constructor and again in Refresh, between BeginRebuild and EndRebuild.
void VivarSection::SetupData() {
    adminIndex = _strip.Append<AdminLotData>();

    for (RegionData* region : Core::gardener->gardenRegions)
        _strip.Append<GardenLotData>(region);

    // When no region is ready, the index keeps its last value; IsLotOfKind can tell whether the
    // lot is there.
    if (Core::vivarData->GetNumRegionsReadyForRewind() > 0)
        timeMachineIndex = _strip.Append<TimeMachineLotData>();

    if (Core::questManager->canQuest) {
        holdingPenIndex = _strip.Append<HoldingPenLotData>();

        launchPadIndex = _strip.Append<LaunchPadLotData>();
    }

    // With two garden regions and none of the optional lots, the office is 0, the gardens are 1
    // and 2, the helipad is 3 and the entrance is 4.
    helipadIndex = _strip.Append<HelipadLotData>();

    entranceIndex = _strip.Append<EntranceLotData>();

    for (PenData* pen : Core::vivarData->penDatas) {
        _strip.Append<PenLotData>(pen);
        if (Config::SHOULD_MAKE_ONLY_ONE_HABITAT)
            break;
    }

    endIndex = _strip.Append<EmptyLotData>();
    // The scroller needs the new end after each build, as the number of lots can differ.
    _scroller->SetLastLotIndex(endIndex);
}
