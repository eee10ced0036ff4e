/*
 * Moves the player's bus and lets it smoke. Before the drive, `Idle` sets the height outright from
 * the clock. During it, `Flap` sets a speed that `Advance` wears down with gravity and adds to the
 * height. The speed is kept as if up were up, and the Funky bus flips it only when it is applied.
 * The smoke hangs on the bus as a child and feeds itself from then on.
 */
#include "game/rescue/road/LiveBus.h"

#include "framework/particles/FParticleSystem.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/core/BusConfig.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

/// Puffs that rise from a wreck and sway, each slot of the pool in its own time.
class SmokeParticleSystem final : public FParticleSystem {
public:
    SmokeParticleSystem() : FParticleSystem(100) {}

private:
    void HandleUpdate() override {
        FParticleSystem::HandleUpdate();
        // One puff at most per frame, after a wait of 0.05 on average.
        if ((_timeUntilNextParticle -= platform::FrameClock::Get().deltaTime()) < 0) {
            _timeUntilNextParticle = QVRandom::Range(0.0f, 0.1f);
            CreateParticle();
        }
        // The seeds come from the slot, so a puff keeps its own phase and pace from frame to
        // frame. The sway grows with the puff's scale.
        PushLiveParticles([](int slot, float scale) {
            const float time = platform::FrameClock::Get().time() + QVRandom::SeedRange(slot, 0.0f, 5.0f);
            return Vector2{std::sin(time * QVRandom::SeedRange(slot, 2.0f, 3.0f)) * 0.1f * scale, 0};
        });
    }

    void CreateParticle() {
        _puff.startScale = QVRandom::Range(0.2f, 0.5f);
        _puff.endScale = QVRandom::Range(0.8f, 1.0f);
        _puff.lifetime = QVRandom::Range(1.8f, 2.3f);
        _puff.x = QVRandom::Range(-2.0f, 2.0f);
        _puff.y = QVRandom::Range(-2.0f, 2.0f);
        _puff.speedX = QVRandom::Range(-1.0f, 1.0f);
        _puff.speedY = QVRandom::Range(12.0f, 15.5f);
        _puff.startColor = DrawColor();
        _puff.endColor = {0, 0, 0, 0};
        _puff.startRotation = QVRandom::Range(0.0f, 360.0f);
        _puff.endRotation = _puff.startRotation + QVRandom::Range(-20.0f, 20.0f);
        AddParticle(_puff);
    }

    /// Soot, and now and then an ember.
    static Color DrawColor() {
        const float grey = QVRandom::Range(0.15f, 0.4f);
        // One puff in ten is red. The second roll is made for the other nine, so 9% are orange and
        // 81% grey.
        if (QVRandom::Bool(0.1f))
            return {1, grey, grey, 0.8f};
        return QVRandom::Bool(0.1f) ? Color{1, 0.6f, grey, 0.8f} : Color{grey, grey, grey, 0.8f};
    }

    FParticleDefinition _puff{"Extra/Particle_Dots"};
    float _timeUntilNextParticle = 0;
};

} // namespace

LiveBus::LiveBus(bool isFunky) : _sprite(AddNew<FSprite>("Bus/bus")) {
    _sprite->SetAnchorY(0.3f);
    SetFunky(isFunky);
}

void LiveBus::SetFunky(bool isFunky) {
    _isFunky = isFunky;
    _sprite->SetElementByName(isFunky ? "Bus/funky_bus" : "Bus/bus");
}

void LiveBus::Idle() {
    SetY(2 * std::sin(4.5f * platform::FrameClock::Get().time()));
    SetRotation(y() * 0.5f);
}

void LiveBus::Flap() {
    // Replaces the speed instead of adding to it, so quick taps don't pile up and a tap lifts as
    // much from a fast fall.
    _speedY = BusConfig::BUS_TAP_SPEED_Y;
}

void LiveBus::Advance(float steps) {
    constexpr float FASTEST_FALL = -2.5f;
    constexpr float MAX_TILT = 4;
    const float up = _isFunky ? -1.0f : 1.0f;
    _speedY = std::max(_speedY + BusConfig::BUS_GRAVITY_Y * steps, FASTEST_FALL);
    SetY(y() + up * _speedY * steps);
    // At the fastest fall, -2.5 / -3 gives 0.83 and a tilt of 3.3. A rise of 3 or more gives the
    // full -4. The Funky bus mirrors both.
    SetRotation(up * std::clamp(_speedY / -3, -1.0f, 1.0f) * MAX_TILT);
}

void LiveBus::StartSmoke(Vector2 position) {
    Place<SmokeParticleSystem>(this, position);
}
