#pragma once

#include "framework/scene/FContainer.h"

class DualLabel;
class SimpleButton;

/// What follows a crash: another drive, the leaderboard, or back to the park, whose sleeping pens it mentions.
class BusGameOverCard final : public FContainer {
public:
    explicit BusGameOverCard(bool isFunky);

private:
    void AddSheet();
    void AddButtons(bool isFunky);
    void AddSleepLabel();
    void UpdateSleepLabel();

    Ref<FContainer> _card;
    Ref<SimpleButton> _returnButton;
    Ref<DualLabel> _sleepLabel;
};
