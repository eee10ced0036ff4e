#pragma once

#include "game/ui/popups/Popup.h"

/// Sells a minute, an hour or eight hours of dance party.
class BuyGroovaPopup final : public Popup {
public:
    BuyGroovaPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    struct Offer;

    void AddOffer(const Offer& offer, float offerY);
    void Buy(const Offer& offer);
};
