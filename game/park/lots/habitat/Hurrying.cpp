#include "game/park/lots/habitat/Hurrying.h"

#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PenData.h"
#include "game/core/records/PlayerData.h"

namespace Hurrying {

namespace {

/// What a hurry leaves for the economy to run out, so that the construction ends the way every other does.
constexpr std::int64_t LAST_TICK = 1;
constexpr int XP_FOR_A_HURRY = 5;

} // namespace

bool IsPossible(const PenData& pen) {
    return pen.buildTimer.ticksLeft > LAST_TICK;
}

int GetCost(const PenData& pen) {
    return KJUtils::GetGlimCostForTicks(pen.buildTimer.ticksLeft);
}

bool IsAffordable(const PenData& pen) {
    return Core::playerData->glim >= GetCost(pen);
}

bool Buy(PenData& pen) {
    if (!IsPossible(pen) || !IsAffordable(pen))
        return false;
    Core::accountant->ModifyGlim(-GetCost(pen), "hurryPen_" + pen.animalData->slug);
    Core::playerData->IncreaseXP(XP_FOR_A_HURRY);
    pen.buildTimer.ticksLeft = LAST_TICK;
    return true;
}

} // namespace Hurrying
