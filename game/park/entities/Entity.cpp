#include "game/park/entities/Entity.h"

#include "framework/sprites/FSprite.h"
#include "game/core/style/KJColors.h"
#include "game/park/entities/EntityArea.h"
#include "game/ui/widgets/GoToColor.h"

Color TintFor(PenMode penMode) {
    if (penMode == PenMode::Groovaing)
        return KJColors::GROOVA_TINT;
    return penMode == PenMode::Sleeping ? KJColors::SLEEP_TINT : Color::white;
}

Entity::Entity(EntityArea* area, float startX, float startY) : entityArea(area), x(startX), y(startY) {}

void Entity::KeepPart(FContainer* layer, FNode* node) {
    node->SetPosition(x, y);
    _parts.push_back({node, layer});
}

void Entity::AddTinted(FSprite* sprite) {
    _tintedSprites.emplace_back(sprite);
}

void Entity::HandleAdded() {
    _isAdded = true;
    entityArea->_entities.emplace_back(this);
    for (const Part& part : _parts)
        part.layer->AddChild(part.node);
}

void Entity::HandleRemoved() {
    _isAdded = false;
    std::erase(entityArea->_entities, this);
    for (const Part& part : _parts)
        part.node->RemoveFromContainer();
}

void Entity::GoToMode(VivarMode vivarMode, PenMode penMode, float duration) {
    if (vivarMode == _vivarMode && penMode == _penMode)
        return;
    _vivarMode = vivarMode;
    _penMode = penMode;
    UpdateMode(duration);
}

void Entity::UpdateMode(float duration) {
    for (const Ref<FSprite>& sprite : _tintedSprites)
        GoToColor(sprite, duration, tint());
}
