/*
 * Counts quick taps on the bus and opens the road game's section once there are enough.
 * HandleMultiTouch filters the touches, HandleTap counts and restarts a countdown, and
 * HandleUpdate clears the count when that runs out.
 */
#include "game/park/lots/office/AdminBus.h"

#include "framework/input/FTouchSlot.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/BusConfig.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/ParkView.h"
#include "game/rescue/road/BusGame.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/sections/SectionManager.h"

namespace {

constexpr Rect HIT_RECT{-20, -18, 40, 36};
constexpr Color YELLOW{1, 0.92f, 0.016f};

} // namespace

AdminBus::AdminBus(bool isFunky) : sprite(AddNew<FSprite>(isFunky ? "Bus/funky_bus" : "Bus/bus")) {
    ListenForUpdate({this, &AdminBus::HandleUpdate});
    EnableMultiTouch();
}

// It claims no finger, so that a drag of the park can begin on it.
void AdminBus::HandleMultiTouch(std::span<const FTouch> touches) {
    // Only the first touch is looked at, and the list must not be empty.
    const FTouch& touch = touches.front();
    if (touch.phase == TouchPhase::Began && HIT_RECT.Contains(GetLocalTouchPosition(touch)) && touch.slot &&
        ParkView::current->IsTouchedBy(*touch.slot))
        HandleTap();
}

void AdminBus::HandleTap() {
    // Each tap restarts the countdown, so the limit applies to the gap between two taps and not to
    // the whole run.
    _timeUntilNextTap = BusConfig::MAX_TIME_BETWEEN_TAPS;
    const bool isLastTap = ++_numTaps == BusConfig::TAPS_TO_ACTIVATE;
    FXPlayer::BusTap();
    EffectManager* effects = Core::sectionEffectManager;
    effects->ShowParticleBurst(effects->OtherToLocal(this, {}), isLastTap ? 50 : 25, "Extra/Particle_Star",
                               std::array{isLastTap ? Color::white : YELLOW});
    if (!isLastTap)
        return;
    _numTaps = 0;
    FXPlayer::BusCorrectTaps();
    // Cleared before the section opens, so that no mode from an earlier game is still selected.
    BusGame::selectedMode = BusGame::SelectedMode::None;
    Core::sectionManager->ShowSection(SectionType::Bus);
}

void AdminBus::HandleUpdate() {
    // Without taps this simply goes on falling below zero; the next tap sets it anew.
    _timeUntilNextTap -= DeltaTime();
    if (_timeUntilNextTap <= 0)
        _numTaps = 0;
}
