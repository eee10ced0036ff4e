/*
 * Emits by a countdown in the after-update and sends particles out through one reused particleDef.
 * Emit overwrites its lifetime, position and speed for each particle, while colours and scales
 * stay as the owner set them. The countdown keeps its remainder, so the average rate does not
 * depend on the frame length.
 */
#include "game/ui/widgets/CircularParticleSystem.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "platform/FrameClock.h"

CircularParticleSystem::CircularParticleSystem(FAtlasElement* element, float innerRadius, float lifetime, float speed,
                                               float particlesPerSecond, int maxParticleCount)
    : FParticleSystem(maxParticleCount),
      particleDef(element),
      _innerRadius(innerRadius),
      _lifetime(lifetime),
      _speed(speed),
      _timePerParticle(1 / particlesPerSecond),
      _timeUntilNextParticle(_timePerParticle) {
    particleDef.endColor = {1, 1, 1, 0};
    ListenForAfterUpdate({this, &CircularParticleSystem::HandleAfterUpdate});
}

void CircularParticleSystem::HandleAfterUpdate() {
    _timeUntilNextParticle -= platform::FrameClock::Get().deltaTime();
    // A long frame emits several. At 20 a second the interval is 0.05, and a frame of 0.12 from a
    // full countdown gives -0.07, -0.02 and 0.03, so two particles.
    for (; _timeUntilNextParticle <= 0; _timeUntilNextParticle += _timePerParticle)
        Emit();
}

void CircularParticleSystem::Emit() {
    const float angle = QVRandom::Range(0.0f, QVMath::DOUBLE_PI);
    const float radius = _innerRadius * QVRandom::Range(0.9f, 1.0f);
    const float speed = _speed * QVRandom::Range(0.7f, 1.0f);
    particleDef.lifetime = _lifetime * QVRandom::Range(0.7f, 1.0f);
    particleDef.x = radius * std::cos(angle);
    particleDef.y = radius * std::sin(angle);
    // The speed has the same angle as the position, so the particle flies straight away from the
    // centre.
    particleDef.speedX = speed * std::cos(angle);
    particleDef.speedY = speed * std::sin(angle);
    if (shouldRotate) {
        particleDef.startRotation = QVRandom::Range(-180.0f, 180.0f);
        particleDef.endRotation = QVRandom::Range(-180.0f, 180.0f);
    }
    AddParticle(particleDef);
}
