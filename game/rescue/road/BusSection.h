#pragma once

#include "game/ui/sections/Section.h"

class BusGame;

/// The section of the road game. Each drive has a new one. It holds the autosave from its making to its end.
class BusSection final : public Section {
public:
    BusSection();

    void Destroy() override;

    const Ref<BusGame> busGame;
};
