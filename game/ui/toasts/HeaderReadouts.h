#pragma once

#include "framework/scene/FContainer.h"

class DualLabel;

/// The plate that shows the park's earnings and its number of animals in turn. A tap opens the statistics. Its origin
/// is its top left corner.
class CoinsPerMin final : public FContainer {
public:
    CoinsPerMin();

    /// Reads both numbers afresh.
    void Update();

private:
    void CrossFade();

    Ref<FContainer> _coinsHolder;
    Ref<FContainer> _animalsHolder;
    Ref<DualLabel> _coinsLiveLabel;
    Ref<DualLabel> _animalsLiveLabel;
    float _timeInCycle = 0;
};

/// The time that the party has left. Its origin is its top right corner.
class GroovaTimer final : public FContainer {
public:
    GroovaTimer();

    void Update();

private:
    Ref<DualLabel> _timeLabel;
};

/// A plate that counts the sleeping pens, and leads to the nearest. Its origin is its top right corner. The header
/// leaves this to the sleep cards at present.
class SleepWarning final : public FContainer {
public:
    SleepWarning();

    void Update();

private:
    Ref<DualLabel> _countLabel;
};
