#pragma once

#include "framework/scene/FContainer.h"

class SimpleButton;

/// What follows a crash: another drive, the leaderboard, or back to the park, whose sleeping pens it mentions.
class BusGameOverCard final : public FContainer {
public:
    BusGameOverCard();

private:
    void AddSheet();
    void AddButtons();

    Ref<FContainer> _card;
    Ref<SimpleButton> _returnButton;
};
