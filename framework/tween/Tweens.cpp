/*
 * Runs the started tweens: Start takes their properties from rivals and lists them, Update steps
 * them and drops those that are over.
 */
#include "framework/tween/Tweens.h"

void Tweens::Start(Tween* tween) {
    for (const auto& track : tween->_tracks)
        TakeOver(*tween, track->property);
    tween->_state = Tween::State::Waiting;
    _instance->_tweens.emplace_back(tween);
}

void Tweens::Kill(const Object* target) {
    for (Tween* tween : _instance->_tweens) {
        // The completion that End returns is discarded, so a killed tween never runs it.
        if (tween->target() == target)
            tween->End();
    }
}

void Tweens::TakeOver(const Tween& taker, const Tween::PropertyId& property) {
    for (Tween* tween : _instance->_tweens) {
        if (tween != &taker && tween->target() == taker.target())
            tween->GiveUp(property);
    }
}

// The count is fixed up front, so a tween started during the walk first moves in the next update.
void Tweens::Update(float deltaTime) {
    // Completions append to the list and killing only marks, so the walk keeps its place.
    for (std::size_t i = 0, count = _tweens.size(); i < count; i++)
        _tweens[i]->Step(deltaTime);
    std::erase_if(_tweens, [](const Tween* tween) { return tween->_state == Tween::State::Over; });
}
