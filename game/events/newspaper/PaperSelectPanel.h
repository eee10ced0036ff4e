#pragma once

#include "game/ui/panels/Panel.h"

/// The list of newspapers, which the office opens.
class PaperSelectPanel final : public Panel {
public:
    PaperSelectPanel();

    void DoShare() override;
};
