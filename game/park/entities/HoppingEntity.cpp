/*
 * Supplies the steps a hopping figure takes each frame. Hop moves the entity through its hopper,
 * and ShowHop then copies the new position and the hop's height to the figure and its shadow, so
 * Hop has to come first. Dance adds a rocking motion on top.
 */
#include "game/park/entities/HoppingEntity.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/qv/QVMath.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"

HoppingEntity::HoppingEntity(FSprite* body, const HopperConfig& config, EntityArea* area, float startX, float startY)
    : Entity(area, startX, startY),
      mainSprite(body),
      _hopper(config),
      _shadowSprite(AddPart<FSprite>(area->shadowContainer, "Extra/animal_shadow")) {
    body->SetAnchorY(0);
    _shadowSprite->SetAlpha(0.6f);
    ShowBody(body->element());
}

void HoppingEntity::ShowBody(FAtlasElement* element) {
    mainSprite->SetElement(element);
    // The shadow is measured here only, so a body that changes its element by another way keeps
    // the old shadow width.
    _shadowSprite->SetWidth(mainSprite->localRect().width);
}

std::optional<Vector2> HoppingEntity::FingerInArea() const {
    const FTouchSlot& slot = *Vexlo::touchManager->GetTouchSlot(0);
    if (!slot.doesHaveTouch || !entityArea->isOnStage())
        return std::nullopt;
    const Vector2 finger = entityArea->GetLocalTouchPosition(slot.touch);
    return entityArea->bounds.Contains(finger) ? std::optional(finger) : std::nullopt;
}

void HoppingEntity::Hop(std::optional<Vector2> target) {
    SetPosition(_hopper.Update(*entityArea, GetPosition(), target, DeltaTime()));
}

void HoppingEntity::ShowHop(FNode* figure, bool isMirrored, float squash, float stretch) {
    // With the defaults a hop starts at 0.85 and reaches 0.85 + 0.25 = 1.1 when jumpY equals
    // jumpHeight. The width takes the reciprocal, so the figure keeps its area. A jumpHeight of 0
    // would divide by zero here.
    const float tallness = _hopper.isMoving() ? _hopper.jumpY() / _hopper.jumpHeight * stretch + squash : 1;
    figure->SetScaleX((isMirrored ? -1 : 1) / tallness);
    figure->SetScaleY(tallness);
    figure->SetPosition(x, y);
    _shadowSprite->SetPosition(x, y);
    // By its anchor, because the position is also the key of the depth sorting.
    mainSprite->SetAnchorY(-_hopper.jumpY() / mainSprite->textureRect().height);
}

void HoppingEntity::Dance(FNode* figure) {
    _hopper.SkipWait();
    if (_hopper.isMoving())
        figure->SetRotation(std::sin(_hopper.hopPhase() * QVMath::DOUBLE_PI) * DANCE_DEGREES);
}
