/*
 * Fades run as tweens on the source, one at a time, since a new fade kills the last.
 */
#include "game/core/audio/SoundSource.h"

#include "framework/tween/Tweens.h"

void SoundSource::FadeTo(float volume, float duration, OneShot<> onComplete) {
    StopFading();
    Tweens::To(this, duration)
        .floatProp(&SoundSource::volume, &SoundSource::SetVolume, volume)
        .onComplete(std::move(onComplete));
}

void SoundSource::StopFading() {
    Tweens::Kill(this);
}
