#pragma once

#include "framework/scene/FContainer.h"

class PlateLabel;
class SimpleButton;

/// Tells a player who is away from the park how many pens have fallen asleep. It is unseen while none has.
class SleepingPensLabel final : public FContainer {
public:
    enum class Lines { One, Two };

    /// The button that leads back to the park blinks from the first sleeper on.
    SleepingPensLabel(SimpleButton* returnButton, Lines lines);

private:
    void HandleUpdate();

    Ref<PlateLabel> _label;
    Weak<SimpleButton> _returnButton;
    Lines _lines;
    int _shownCount = 0;
};
