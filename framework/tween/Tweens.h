#pragma once

#include "framework/tween/TweenConfig.h"

/// The tween service.
///
///     Tweens::To(_label, 0.3f).y(20).alpha(0).expoOut().delay(0.1f).onComplete(this, &Toast::HandleGone);
///
/// A tween keeps its target alive, runs on or off a stage, and reads its start values when its delay ends. It takes
/// each of its properties over from earlier tweens of the target, which go on with the rest and still complete.
class Tweens {
public:
    Tweens() { _instance = this; }
    ~Tweens() { _instance = nullptr; }
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Starts a tween, which takes its first step in the next frame.
    template <std::derived_from<Object> Target>
    static TweenConfig<Target> To(Target* target, float duration) {
        const TweenConfig<Target> config(target, duration);
        Start(config.tween());
        return config;
    }
    template <typename Target>
    static TweenConfig<Target> To(const Ref<Target>& target, float duration) {
        return To(target.get(), duration);
    }

    /// Starts a tween that was described earlier.
    static void Start(Tween* tween);
    /// Stops every tween of a target where it stands. They never complete.
    static void Kill(const Object* target);

    void Update(float deltaTime);
    void Clear() { _tweens.clear(); }

private:
    friend class Tween;

    static void TakeOver(const Tween& taker, const Tween::PropertyId& property);

    static inline Tweens* _instance = nullptr;
    std::vector<Ref<Tween>> _tweens;
};
