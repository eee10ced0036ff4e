#pragma once

#include "framework/tween/Tweens.h"

/// A number that can be tweened and reports its changes. It also serves as a timer that can be cancelled.
class QVTweenable final : public Object {
public:
    explicit QVTweenable(float amount, Callback<> onChange = {}) : SignalChange(std::move(onChange)), _amount(amount) {}

    /// Runs an action later, unless the tweens of the returned object are killed first.
    static QVTweenable* DelayAction(float delay, OneShot<> action) {
        auto* timer = Make<QVTweenable>(0.0f);
        timer->To(1, delay).onComplete(std::move(action));
        return timer;
    }

    float amount() const { return _amount; }
    void SetAmount(float amount) {
        if (std::exchange(_amount, amount) != amount)
            SignalChange();
    }

    /// Kills its earlier tweens. Chain an ease, a delay or a completion onto the result.
    TweenConfig<QVTweenable> To(float targetAmount, float duration) {
        Tweens::Kill(this);
        return Tweens::To(this, duration).floatProp(&QVTweenable::amount, &QVTweenable::SetAmount, targetAmount);
    }

    Callback<> SignalChange;

private:
    float _amount;
};
