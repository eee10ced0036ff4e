/*
 * Turns a touch on the car into a star burst, an optional analytics event and the promotion.
 * Touches are filtered first, so the tap handler runs at most once per batch, even with two
 * fingers on the car.
 */
#include "game/park/props/ZigzagCar.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/entities/ParkView.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/ui/effects/EffectManager.h"
#include "platform/desktop/Analytics.h"

void ZigzagCar::HandleMultiTouch(std::span<const FTouch> touches) {
    // Centred on the car's origin: 20 units to either side and 18 up and down.
    constexpr Rect TAP_RECT{-20, -18, 40, 36};
    const auto isTap = [&](const FTouch& touch) {
        return touch.phase == TouchPhase::Began && touch.slot && ParkView::current->IsTouchedBy(*touch.slot) &&
               TAP_RECT.Contains(GetLocalTouchPosition(touch));
    };
    // The view is checked first because `isTap` dereferences it.
    if (ParkView::current && std::ranges::any_of(touches, isTap))
        HandleTap();
}

void ZigzagCar::HandleTap() const {
    FXPlayer::BusTap();
    EffectManager* effects = Core::sectionEffectManager;
    // The burst lives in the effect manager's space, so the car's origin is converted to it.
    effects->ShowParticleBurst(LocalToOther({}, effects), 50, "Extra/Particle_Star", {&Color::white, 1});
    if (Config::ANALYTICS_ENABLED)
        platform::Analytics::Send("CrossPromo", {{"type", "ViewZigzagPopup"}});
    Core::crossPromoManager->DisplayZigzagLanePromo();
}
