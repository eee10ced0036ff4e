#pragma once

#include "game/ui/panels/Panel.h"

/// The smallest panel there is, for trying out the panel layer. No button opens it.
class CoinStatusPanel final : public Panel {
public:
    CoinStatusPanel();
};
