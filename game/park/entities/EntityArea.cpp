#include "game/park/entities/EntityArea.h"

#include "framework/qv/QVRandom.h"
#include "framework/scene/FSortYContainer.h"
#include "framework/sprites/FSliceSprite.h"
#include "game/core/Config.h"
#include "game/park/entities/Cadence.h"

EntityArea::EntityArea()
    : shadowContainer(AddNew<FContainer>()),
      backContainer(AddNew<FContainer>()),
      sortYContainer(AddNew<FSortYContainer>()),
      frontContainer(AddNew<FContainer>()) {
    ListenForUpdate({this, &EntityArea::HandleUpdate});
}

void EntityArea::AddEntity(Entity* entity) {
    entity->HandleAdded();
    entity->GoToMode(_vivarMode, _penMode, 0);
}

void EntityArea::RemoveEntity(Entity* entity) {
    entity->HandleRemoved();
}

void EntityArea::Destroy() {
    while (!_entities.empty())
        RemoveEntity(_entities.back());
}

BlockingRect EntityArea::AddBlockingRect(QVRect rect) {
    return _blockingRects.emplace_back(std::make_shared<QVRect>(rect));
}

bool EntityArea::CheckPointHit(float x, float y) const {
    return !bounds.Contains(x, y) ||
           std::ranges::any_of(_blockingRects, [=](const BlockingRect& rect) { return rect->Contains(x, y); });
}

std::optional<Vector2> EntityArea::FindFreePoint(QVRect within, int tries) const {
    for (int i = 0; i < tries; i++) {
        const float x = QVRandom::Range(within.x, within.x + within.width);
        const float y = QVRandom::Range(within.y, within.y + within.height);
        if (!CheckPointHit(x, y))
            return Vector2{x, y};
    }
    return std::nullopt;
}

void EntityArea::GoToMode(VivarMode vivarMode, float duration) {
    GoToMode(vivarMode, vivarMode == VivarMode::Groova ? PenMode::Groovaing : PenMode::Normal, duration);
}

void EntityArea::GoToMode(VivarMode vivarMode, PenMode penMode, float duration) {
    if (vivarMode == _vivarMode && penMode == _penMode)
        return;
    _vivarMode = vivarMode;
    _penMode = penMode;
    for (Entity* entity : _entities)
        entity->GoToMode(vivarMode, penMode, duration);
}

// Backwards, so that an entity can remove itself. Its update may also remove others, or destroy the whole area.
void EntityArea::HandleUpdate() {
    for (std::size_t next = _entities.size(); next > 0; next = std::min(next - 1, _entities.size()))
        _entities[next - 1]->Update();

    if (Config::SHOULD_DEBUG_BLOCKING_RECTS && IsEveryNthFrame(10))
        DrawBlockingRects();
}

void EntityArea::DrawBlockingRects() {
    for (FNode* sprite : std::exchange(_debugSprites, {}))
        sprite->RemoveFromContainer();

    for (const BlockingRect& rect : _blockingRects) {
        auto* sprite = frontContainer->AddNew<FSliceSprite>("Debug/Square", rect->width, rect->height, 4, 4, 4, 4);
        sprite->SetColor(debugRectColor);
        sprite->SetAlpha(0.7f);
        sprite->SetAnchor(0, 0);
        sprite->SetPosition(rect->x, rect->y);
        _debugSprites.emplace_back(sprite);
    }
}
