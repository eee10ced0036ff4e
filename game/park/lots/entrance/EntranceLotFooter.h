#pragma once

#include "game/park/lots/Footer.h"

class DualLabel;

/// Greets the player and sells parties. While one runs, it offers to rush it or to change its lighting.
class EntranceLotFooter final : public Footer {
public:
    EntranceLotFooter();

private:
    void HandleUpdate() override;

    void ShowLayout(bool isParty);
    void AddGreetingLayout();
    void AddPartyLayout();

    bool _isParty = false;
    std::vector<Ref<FNode>> _layout;
    /// Each belongs to one of the two layouts.
    Ref<SimpleButton> _groovaButton;
    Ref<DualLabel> _rushCoinsLabel;
};
