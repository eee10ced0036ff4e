#pragma once

#include "framework/core/Callback.h"
#include "platform/audio/AudioSource.h"

/// An audio source that can be shared and faded.
class SoundSource final : public Object, public platform::AudioSource {
public:
    using AudioSource::AudioSource;

    /// Moves the volume from where it is. An earlier fade stops, and never completes.
    void FadeTo(float volume, float duration, OneShot<> onComplete = {});
    void StopFading();
};
