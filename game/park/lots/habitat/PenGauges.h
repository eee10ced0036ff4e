#pragma once

#include "framework/scene/FContainer.h"
#include "game/core/records/PenData.h"

class DualLabel;
class FWipeSprite;

/// The two bars of a habitat's control bar: the time until the pen sleeps or is built, and the coin it is earning.
class PenGauges final : public FContainer {
public:
    explicit PenGauges(PenData* pen);

    /// Takes the colours of a mode. A pen under construction has no coin bar.
    void ShowMode(PenMode mode);
    /// Follows the pen's record; call it every frame.
    void Update();

private:
    /// A bar over a value and its caption.
    struct Gauge {
        Ref<FContainer> node;
        Ref<FWipeSprite> bar;
        Ref<DualLabel> value;
        Ref<DualLabel> caption;
    };
    struct Style;

    Gauge AddGauge(float left, const Style& style, std::string_view caption);
    static void Apply(const Style& style, const Gauge& gauge);
    void UpdateTime();
    void ShowCountdown(std::int64_t ticksLeft, std::int64_t ticksInAll, std::string_view caption);
    void UpdateCoins();
    float GetCoinFraction() const;
    void FlashCoinBar() const;

    static const Style AWAKE, PARTY, BUILDING, COINS;

    Ref<PenData> _pen;
    Gauge _time;
    Gauge _coins;
};
