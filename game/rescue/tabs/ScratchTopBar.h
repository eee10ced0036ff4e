#pragma once

#include "framework/scene/FContainer.h"

class DualLabel;
class RegionData;

/// Names the region and counts the attempts that are left. Its origin is at its top.
class ScratchTopBar final : public FContainer {
public:
    ScratchTopBar(const RegionData* region, int scratchCount);

    void SetScratchCount(int scratchCount);
    void PulseAttemptsNumber();

    /// Whether a count of 0 blinks.
    bool shouldBlink = true;

private:
    void HandleUpdate();

    const RegionData* _region;
    Ref<DualLabel> _attemptsLive;
    Ref<DualLabel> _attemptsDesc;
    int _scratchCount = 0;
};
