#pragma once

#include "framework/tween/Tweens.h"

#include <deque>

/// Tweens that play one after another. Killing the running one ends the chain.
///
///     auto* pulse = Make<QVTweenChain>();
///     pulse->Add(label, 0.1f).scaleXY(1.8f).backOut();
///     pulse->Add(label, 0.5f).scaleXY(1.5f).expoInOut();
///     pulse->Play();
class QVTweenChain final : public Object {
public:
    /// The chain takes the tween's completion for itself.
    template <typename Target>
    TweenConfig<Target> Add(Target* target, float duration) {
        const TweenConfig<Target> config(target, duration);
        _tweensToDo.emplace_back(config.tween());
        return config;
    }
    template <typename Target>
    TweenConfig<Target> Add(const Ref<Target>& target, float duration) {
        return Add(target.get(), duration);
    }

    void Play() { StartNextTween(); }

private:
    void StartNextTween() {
        if (_tweensToDo.empty())
            return;
        // Only the running tween holds the chain, so a chain that is cut short is freed.
        _tweensToDo.front()->onComplete = {this, &QVTweenChain::StartNextTween};
        Tweens::Start(_tweensToDo.front());
        _tweensToDo.pop_front();
    }

    std::deque<Ref<Tween>> _tweensToDo;
};
