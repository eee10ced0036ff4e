#include "game/events/tutorial/Tutor.h"

#include "game/core/Core.h"
#include "game/core/records/PlayerData.h"

bool Tutor::IsDone(std::string_view flag) {
    return Core::playerData->tutorialAccounts.Get(flag) == 1;
}
