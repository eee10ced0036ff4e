#pragma once

#include "game/app/Core.h"
#include "game/core/records/VivarData.h"

#include <algorithm>
#include <string>

/// How near the park is to its next rewind, at the moment when this is made.
struct RewindProgress {
    int required = Core::vivarData->GetNumRegionsRequiredForRewind();
    /// No more than are required.
    int ready = std::min(Core::vivarData->GetNumRegionsReadyForRewind(), required);

    bool isAvailable() const { return ready == required; }
    float share() const { return static_cast<float>(ready) / static_cast<float>(required); }
    /// "3/10".
    std::string text() const { return std::to_string(ready) + "/" + std::to_string(required); }
};
