#pragma once

#include "framework/scene/FContainer.h"
#include "game/core/Config.h"

/// What fills the section of a rescue trip.
class ExplorePage : public FContainer {
public:
    virtual void Show(float /*delay*/) {}
    virtual void Close() { RemoveFromContainer(); }

    const float width = Config::WIDTH;
    const float height = Config::SECTION_HEIGHT;
};
