#pragma once

#include "framework/scene/FContainer.h"

class ScratchPage;

/// Offers more attempts, for a video or for premium currency, while animals are still hidden.
class OutOfAttemptsPopup final : public FContainer {
public:
    explicit OutOfAttemptsPopup(ScratchPage* scratchPage);

    void Show(float delay);

private:
    void AddVideoButton(float delay);
    void AddBuyButton(float delay);
    void AddDoneButton(float delay);
    int GetGlimCost() const;

    void HandleMoreFreeTap();
    void HandleConfirmAge();
    void HandleShowAd();
    void HandleAdComplete(bool wasFinished);
    void GiveRewardForVideoView();
    void HandleBuyMoreTap();
    void Close(bool didBuyMore);

    Weak<ScratchPage> _scratchPage;
    /// What either offer grants.
    int _scratchesToBuy;
    bool _isClosed = false;
};
