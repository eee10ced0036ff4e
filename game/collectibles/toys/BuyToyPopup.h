#pragma once

#include "game/core/records/PenData.h"
#include "game/ui/popups/Popup.h"

/// Sells a toy for either currency and puts it on a pen, whether or not the ball shop is still open.
class BuyToyPopup final : public Popup {
public:
    BuyToyPopup(const ToyData* toy, PenData* pen);

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddDescription();
    void AddCost();
    void AddButtons();
    void BuyForCoins();
    void ConfirmBuyForGlim();

    const ToyData* _toy;
    Ref<PenData> _pen;
};
