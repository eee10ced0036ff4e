#pragma once

#include "game/rescue/tabs/ScratchTab.h"

class AnimalData;
class TokenAnimal;

/// The tab of an animal that hides on the board. A press shows its pattern.
class AnimalScratchTab final : public ScratchTab {
public:
    explicit AnimalScratchTab(AnimalData* animal);

    AnimalData* const animal;

private:
    void AddSubtitles();
    void HandleUpdate();
    void HandlePress() override;

    Ref<TokenAnimal> _tokenAnimal;
    Ref<DualLabel> _countLabel;
    float _timeUntilGlint;
    bool _shouldCheckForMystery;
};
