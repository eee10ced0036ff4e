#include "framework/tween/Tween.h"

#include "framework/tween/Tweens.h"

void Tween::AddTrack(std::unique_ptr<Track> track) {
    if (_state != State::Prepared)
        Tweens::TakeOver(*this, track->property);
    _tracks.push_back(std::move(track));
}

void Tween::GiveUp(const PropertyId& property) {
    for (const auto& track : _tracks)
        track->wasTakenOver |= track->property == property;
}

void Tween::Step(float deltaTime) {
    // Keeps a duration that is a whole number of frames from taking one more through rounding.
    constexpr double TOLERANCE = 1e-6;

    _elapsed += deltaTime;
    const double time = _elapsed - delay;
    if (_state == State::Over || time < -TOLERANCE)
        return;
    if (std::exchange(_state, State::Moving) == State::Waiting) {
        for (const auto& track : _tracks)
            track->ReadStart();
    }

    const bool isLastStep = time >= _duration - TOLERANCE;
    const float amount = isLastStep ? 1 : ease(static_cast<float>(std::max(time, 0.0) / _duration));
    // A setter may kill this tween or take its other properties over.
    for (const auto& track : _tracks) {
        if (_state == State::Moving && !track->wasTakenOver)
            isLastStep ? track->WriteEnd() : track->Write(amount);
    }
    if (isLastStep)
        End()();
}

OneShot<> Tween::End() {
    _state = State::Over;
    return std::exchange(onComplete, nullptr);
}
