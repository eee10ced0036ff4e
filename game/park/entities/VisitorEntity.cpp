/*
 * Gives each visitor a random look and gait, and walks them. UpdateMode swaps the hopper's
 * changeable values between that gait and the party's, and Walk hops, draws and sways accordingly.
 * Subclasses choose the look and the target.
 */
#include "game/park/entities/VisitorEntity.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/EntityArea.h"

#include <fmt/format.h>

namespace {

constexpr int LOOKS_PER_SEX = 64;
constexpr float WALK_DEGREES = 7;
/// Everyone dances to the same beat.
constexpr HopperConfig PARTY_HOP{.baseSpeed = 12, .jumpHeight = 2, .jumpDistance = 5};

FAtlasElement* DrawLook() {
    const int number = QVRandom::Int(LOOKS_PER_SEX);
    const char sex = QVRandom::Bool() ? 'M' : 'F';
    return Vexlo::atlasManager->GetElementWithName(fmt::format("People/People{}{}", sex, number));
}

HopperConfig DrawGait() {
    const float pace = QVRandom::Range(1.0f, 2.0f);
    // Pace scales speed and hop length alike: 5 and 1.35 at pace 1, 10 and 2.7 at pace 2. The
    // height is tiny but must not be 0, because ShowHop divides by it.
    return {.baseSpeed = 5 * pace,
            .jumpHeight = 0.1f,
            .jumpDistance = 1.35f * pace,
            .waitMaxTime = QVRandom::Range(1.0f, 10.0f),
            .distMin = 5,
            .distMax = 25};
}

} // namespace

VisitorEntity::VisitorEntity(EntityArea* area, float startX, float startY)
    : VisitorEntity(DrawLook(), area, startX, startY) {}

VisitorEntity::VisitorEntity(FAtlasElement* look, EntityArea* area, float startX, float startY)
    : HoppingEntity(Make<FSprite>(look), DrawGait(), area, startX, startY) {
    KeepPart(area->sortYContainer, mainSprite);
    AddTinted(mainSprite);
    // The sign of this scale is the only record of where a standing visitor faces. Walk reads it
    // back and ShowHop writes it again.
    mainSprite->SetScaleX(QVRandom::Bool() ? -1 : 1);
}

void VisitorEntity::UpdateMode(float duration) {
    HoppingEntity::UpdateMode(duration);
    // The hopper's config is never changed, so it can restore the visitor's own gait after a
    // party.
    const HopperConfig& gait = vivarMode() == VivarMode::Groova ? PARTY_HOP : _hopper.config;
    _hopper.jumpHeight = gait.jumpHeight;
    _hopper.jumpDistance = gait.jumpDistance;
    _hopper.baseSpeed = gait.baseSpeed;
}

void VisitorEntity::Walk(std::optional<Vector2> target) {
    Hop(target);

    // People are drawn looking right.
    const bool isMirrored = _hopper.isMoving() ? _hopper.isHeadingLeft() : mainSprite->scaleX() < 0;
    float sway;
    if (vivarMode() == VivarMode::Groova) {
        ShowHop(mainSprite, isMirrored, 0.75f, 0.5f);
        sway = (2 * QVMath::Saw(_hopper.hopPhase()) - 1) * DANCE_DEGREES;
        // Comes after Hop, so it takes effect in the next frame.
        _hopper.SkipWait();
    } else {
        ShowHop(mainSprite, isMirrored, 1, 0);
        sway = std::sin(_hopper.hopPhase() * QVMath::DOUBLE_PI) * WALK_DEGREES;
    }
    // Set every frame, which also clears a party's tilt once the visitor stands still.
    mainSprite->SetRotation(_hopper.isMoving() ? sway : 0);
}
