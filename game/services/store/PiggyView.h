#pragma once

#include "framework/scene/FContainer.h"

class DualLabel;
class FSprite;
class MultiDualLabel;
class PiggyGlitter;
class SimpleButton;

/// The large pig, whose belly sags as it fills, with the amount on its side.
class PiggyBody final : public FContainer {
public:
    PiggyBody();

private:
    void HandleUpdate();

    Ref<FSprite> _body;
    Ref<FSprite> _belly;
    Ref<FSprite> _cork;
    Ref<FContainer> _glimHolder;
    Ref<DualLabel> _glimLabel;
};

/// The piggy bank in the store: the pig, how full it is, and the button that buys what it holds.
class PiggyView final : public FContainer {
public:
    PiggyView();

    SimpleButton* buyButton() const { return _buyButton; }

private:
    void AddProgressBar();
    void AddLabels();
    void AddBuyButton();
    void HandleUpdate();

    Ref<FSprite> _bar;
    Ref<MultiDualLabel> _levelLabel;
    Ref<DualLabel> _infoLabel;
    Ref<FSprite> _exclaim;
    Ref<SimpleButton> _buyButton;
    Ref<PiggyGlitter> _glitter;
};
