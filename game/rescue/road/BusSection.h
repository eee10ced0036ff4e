#pragma once

#include "game/ui/sections/Section.h"

class BusGame;

/// The section of the road game. Each drive has a new one.
class BusSection final : public Section {
public:
    BusSection();

    const Ref<BusGame> busGame;
};
