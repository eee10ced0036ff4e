#pragma once

#include "framework/qv/QVRect.h"
#include "framework/scene/FContainer.h"
#include "game/core/records/PenData.h"
#include "game/park/entities/Entity.h"

#include <optional>

/// A rectangle that walkers keep out of. It is known by identity: its owner may move it, and removes that very one.
using BlockingRect = std::shared_ptr<QVRect>;

/// A small walkable world. It updates its entities while it is on a stage, and draws those with a lower y in front.
class EntityArea final : public FContainer {
public:
    EntityArea();

    /// Makes an entity and adds it: `area->Spawn<LampEntity>(area, x, y)`.
    template <std::derived_from<Entity> Kind, typename... Args>
    Kind* Spawn(Args&&... args) {
        Kind* entity = Make<Kind>(std::forward<Args>(args)...);
        AddEntity(entity);
        return entity;
    }
    /// The entity takes the area's modes at once.
    void AddEntity(Entity* entity);
    void RemoveEntity(Entity* entity);
    /// Removes every entity.
    void Destroy();
    std::span<const Ref<Entity>> entities() const { return _entities; }

    /// Keep the result if the rectangle is ever to be moved or removed.
    BlockingRect AddBlockingRect(QVRect rect);
    void AddBlockingRect(BlockingRect rect) { _blockingRects.push_back(std::move(rect)); }
    void RemoveBlockingRect(const BlockingRect& rect) { std::erase(_blockingRects, rect); }
    std::span<const BlockingRect> blockingRects() const { return _blockingRects; }

    /// True for a point that may not be entered. The edge of the bounds is free; that of a blocking rectangle is not.
    bool CheckPointHit(float x, float y) const;
    /// The first free one of so many random points of a rectangle.
    std::optional<Vector2> FindFreePoint(QVRect within, int tries) const;

    /// For an area that is no pen.
    void GoToMode(VivarMode vivarMode, float duration);
    void GoToMode(VivarMode vivarMode, PenMode penMode, float duration);

    // The layers, from back to front.
    const Ref<FContainer> shadowContainer;
    const Ref<FContainer> backContainer;
    const Ref<FContainer> sortYContainer;
    const Ref<FContainer> frontContainer;

    /// Where entities may walk; everywhere, until the owner says otherwise.
    QVRect bounds{-100000, -100000, 200000, 200000};
    /// The area's offset in the park's world, by which lamps place their glow.
    float worldX = 0, worldY = 0;
    Color debugRectColor{1, 0, 0, 1};

private:
    friend class Entity;

    void HandleUpdate();
    void DrawBlockingRects();

    std::vector<Ref<Entity>> _entities;
    std::vector<BlockingRect> _blockingRects;
    std::vector<Ref<FNode>> _debugSprites;
    VivarMode _vivarMode = VivarMode::Normal;
    PenMode _penMode = PenMode::Normal;
};
