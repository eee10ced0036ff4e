/*
 * Keeps a prop's picture, blocking rectangle and party lights in step with its entity. The
 * constructor builds the parts from the description and places them; being added to or removed
 * from the area registers or withdraws the rectangle. After that, an update places the prop again
 * if it has moved and, during a party, repaints its lights. Parts that subclasses hang in the
 * holder move along with it.
 */
#include "game/park/props/CollidableEntity.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/park/party/PartyManager.h"
#include "game/park/props/CityLights.h"
#include "game/park/props/Decorations.h"
#include "game/ui/widgets/SimpleButton.h"

CollidableEntity::CollidableEntity(const CollidableData& data, EntityArea* area, float startX, float startY)
    : Entity(area, startX, startY),
      holder(AddPart<FContainer>(data.shouldBeAtBack ? area->backContainer : area->sortYContainer)),
      mainSprite(data.spritePath.empty() ? nullptr : holder->AddNew<FSprite>(data.spritePath)),
      _localRect(data.rect),
      _offset(data.offset),
      _hitRect(std::make_shared<QVRect>(data.rect)) {
    if (mainSprite) {
        mainSprite->SetAnchor(data.anchor);
        AddTinted(mainSprite);
    }
    Place();
}

// Changes the shared rectangle in place, so every holder of the pointer sees the move. With no
// offset, an entity at (100, 50) with the rectangle {-5, 0, 10, 6} blocks from (95, 50); the size
// stays as described.
void CollidableEntity::Place() {
    holder->SetPosition(GetPosition() + _offset);
    _hitRect->x = holder->x() + _localRect.x;
    _hitRect->y = holder->y() + _localRect.y;
}

void CollidableEntity::HandleAdded() {
    Entity::HandleAdded();
    entityArea->AddBlockingRect(_hitRect);
}

void CollidableEntity::HandleRemoved() {
    Entity::HandleRemoved();
    entityArea->RemoveBlockingRect(_hitRect);
}

void CollidableEntity::Update() {
    if (holder->GetPosition() != GetPosition() + _offset)
        Place();
    // The party's colour can differ from one update to the next, so painting once at the mode
    // change would not do.
    if (isGroovaing())
        PaintLights(Core::partyManager->currentColor());
}

void CollidableEntity::UpdateMode(float duration) {
    Entity::UpdateMode(duration);
    // Lights switch at once, whatever the duration.
    PaintLights(isGroovaing() ? Core::partyManager->currentColor() : Color::white);
}

void CollidableEntity::PaintLights(Color color) const {
    for (FSprite* light : _lights)
        light->SetColor(color);
}

void CollidableEntity::AddLight(FSprite* light) {
    _lights.emplace_back(light);
}

FSprite* CollidableEntity::AddBulb(Rect rect) {
    auto* bulb = holder->AddNew<FSprite>("Box");
    bulb->SetAnchor(0, 0);
    // With the anchor at (0, 0), the rectangle's x and y are the bulb's corner, measured from the
    // holder.
    bulb->SetPosition(rect.x, rect.y);
    bulb->SetSize(rect.width, rect.height);
    AddLight(bulb);
    return bulb;
}

SimpleButton* CollidableEntity::AddTapArea(float width, float height, float centerY,
                                           const SimpleButtonColor& flashColor) {
    auto* button = holder->AddNew<SimpleButton>("", width, height, flashColor, TapOn::Release);
    button->mainLabel->RemoveFromContainer();
    button->SetAlpha(0);
    button->SetY(centerY);
    return button;
}

// `Standard`, like a value that matches no case, leaves the switch and becomes a plain prop.
CollidableEntity* MakeProp(const CollidableData& data, EntityArea* area, float x, float y) {
    switch (data.type) {
    case CollidableDataType::StreetLamp: return Make<CityLightEntity>(data, area, x, y);
    case CollidableDataType::StopLight: return Make<CityStopLightEntity>(data, area, x, y);
    case CollidableDataType::Special: return Make<SpecialEntity>(data, area, x, y);
    case CollidableDataType::RandomFrame: return Make<RandomFrameEntity>(data, area, x, y);
    case CollidableDataType::Standard: break;
    }
    return Make<CollidableEntity>(data, area, x, y);
}
