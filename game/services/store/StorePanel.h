#pragma once

#include "game/ui/panels/Panel.h"

class SimpleButton;
class StoreSection;

/// The shop: a scrolling sheet with a section for each offer. It shows the moment at which it was opened.
class StorePanel final : public Panel {
public:
    StorePanel();

private:
    void SetupSections();
    StoreSection* AddSection(StoreSection* section);

    // These three return the button that may get the deal badge.
    SimpleButton* AddStarterPack();
    SimpleButton* AddPiggyBank();
    SimpleButton* AddGlim();
    void AddCoins();
    void AddSpaceCoins();

    float _nextY = -30;
};
