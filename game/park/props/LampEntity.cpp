/*
 * Adds a lamp head and a ground glow to a post. The head hangs in the prop's holder, while the
 * glow joins the park's party layer only during a party, so this class has to place it and take it
 * out itself.
 */
#include "game/park/props/LampEntity.h"

#include "framework/sprites/FSprite.h"
#include "game/park/entities/ParkView.h"

namespace {

constexpr const char* LIGHT_OFF = "Region/Entrance/objects/lamp_light_off";
constexpr const char* LIGHT_ON = "Region/Entrance/objects/lamp_light_on";

} // namespace

LampEntity::LampEntity(EntityArea* area, float startX, float startY)
    : CollidableEntity({.spritePath = "Region/Entrance/objects/lamppost", .rect = {-6, -3, 12, 9}}, area, startX,
                       startY),
      _lightSprite(holder->AddNew<FSprite>(LIGHT_OFF)),
      _lampGlow(Make<FSprite>("Region/Groova/effects/GroovaLightA")) {
    // Sharing the post's anchor keeps the head lined up with it.
    _lightSprite->SetAnchorY(mainSprite->anchorY());
    _lampGlow->SetAlpha(0.1f);
    _lampGlow->SetScaleY(0.8f);
    AddLight(_lightSprite);
    AddLight(_lampGlow);
}

void LampEntity::HandleRemoved() {
    CollidableEntity::HandleRemoved();
    // The glow is no child of the holder, so it would otherwise stay behind in the party layer.
    _lampGlow->RemoveFromContainer();
}

void LampEntity::UpdateMode(float duration) {
    CollidableEntity::UpdateMode(duration);
    _lightSprite->SetElementByName(isGroovaing() ? LIGHT_ON : LIGHT_OFF);
    if (isGroovaing() && ParkView::current) {
        // The party layer does not share the area's origin, so the area's world offset is added.
        _lampGlow->SetPosition(x + entityArea->worldX, y + entityArea->worldY);
        ParkView::current->groovaWorldContainer->AddChild(_lampGlow);
    } else {
        _lampGlow->RemoveFromContainer();
    }
}
