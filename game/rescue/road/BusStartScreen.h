#pragma once

#include "framework/scene/FContainer.h"

class FSprite;

/// The logo, and under it either a pulsing finger or the choice between the two buses.
class BusStartScreen final : public FContainer {
public:
    BusStartScreen();

    void OfferChoice(const Callback<void(bool isFunky)>& onChosen);
    /// Asks for the first tap.
    void ShowReady(bool isFunky);
    void FadeOut();

private:
    Ref<FSprite> _logo;
    Ref<FContainer> _playButtonContainer;
};
