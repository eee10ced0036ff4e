#pragma once

#include "framework/scene/FContainer.h"

class RegionData;
class ScratchPage;
class SimpleButton;

/// The summary of a trip: what was found, and the choice between another trip and the park.
class GameOverPopup final : public FContainer {
public:
    explicit GameOverPopup(ScratchPage* scratchPage);

    void Show(float delay);

private:
    void AddResultBox(float delay);
    void AddAnimalRow(FContainer* box, float delay);
    void AddCurrencyFound(FContainer* box, float delay);
    void AddRescueAgainButton(float delay);
    void AddBackButton(float delay);
    void AddPiggyBank(float delay);

    void HandleRescueAgainTap();

    Weak<ScratchPage> _scratchPage;
    RegionData* _region;
    /// One for each rescued animal, from left to right.
    std::vector<Ref<FContainer>> _animalNodes;
    Ref<SimpleButton> _backToVivarButton;
};
