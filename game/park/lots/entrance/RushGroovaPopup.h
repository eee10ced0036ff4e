#pragma once

#include "game/ui/popups/AlertPopup.h"

class MultiDualLabel;

/// Offers to end the party now and pay at once what it would still have earned. It charges and pays what it shows.
class RushGroovaPopup final : public AlertPopup {
public:
    RushGroovaPopup();

private:
    void AddCoinsRow();
    void AddRushButton();
    void ShowOffer();
    void HandleUpdate();
    void HandleBuyRush();

    Ref<FSliceSprite> _coinsBorder;
    Ref<MultiDualLabel> _coinsRow;
    Ref<SimpleButton> _rushButton;
    int _glimCost = 1;
    int _coins = 0;
};
