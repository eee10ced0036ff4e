#pragma once

#include "framework/core/Object.h"

#include <vector>

class PopupManager;

/// What a desktop has in place of a phone's store, video ads, games service and share sheet. Each is installed unless
/// the host has brought the real service. They take no money and send nothing anywhere.
class StandIns {
public:
    static inline StandIns* instance = nullptr;
    /// Where their screens appear: above all of the game's popups, as a phone's own screens would.
    static inline PopupManager* layer = nullptr;

    StandIns();

private:
    template <typename StandIn>
    void InstallIfMissing();

    std::vector<Ref<Object>> _services;
};
