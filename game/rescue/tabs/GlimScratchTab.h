#pragma once

#include "game/rescue/tabs/ScratchTab.h"

/// The tab of a premium token that hides on the board. A press tells what the currency is good for.
class GlimScratchTab final : public ScratchTab {
public:
    explicit GlimScratchTab(const RegionData* region);

private:
    void HandlePress() override;
};
