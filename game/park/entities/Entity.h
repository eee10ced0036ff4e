#pragma once

#include "framework/core/Object.h"
#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "game/core/records/PenData.h"

#include <vector>

class EntityArea;
class FContainer;
class FNode;
class FSprite;

/// The colour of things in a pen: dim at a party, dusky in sleep, else white.
Color TintFor(PenMode penMode);

/// Something that lives in an `EntityArea`. It is no node itself, but has nodes in the area's layers while it is added.
class Entity : public Object {
public:
    Vector2 GetPosition() const { return {x, y}; }
    void SetPosition(Vector2 position) { SetPosition(position.x, position.y); }
    void SetPosition(float newX, float newY) {
        x = newX;
        y = newY;
    }

    bool isAdded() const { return _isAdded; }
    VivarMode vivarMode() const { return _vivarMode; }
    PenMode penMode() const { return _penMode; }

    /// Does nothing when the entity shows both modes already.
    void GoToMode(VivarMode vivarMode, PenMode penMode, float duration);

    const Weak<EntityArea> entityArea;
    /// Where it stands, in the area's space.
    float x, y;

protected:
    Entity(EntityArea* area, float startX, float startY);

    /// For constructors: makes a node that will be in one of the area's layers while the entity is added. It
    /// starts at the entity's position.
    template <typename Node, typename... Args>
    Node* AddPart(FContainer* layer, Args&&... args) {
        Node* node = Make<Node>(std::forward<Args>(args)...);
        KeepPart(layer, node);
        return node;
    }
    /// The same for a node that exists.
    void KeepPart(FContainer* layer, FNode* node);
    /// Has a sprite follow the pen mode's tint.
    void AddTinted(FSprite* sprite);
    /// The tint, lightened for sparkles.
    static Color Brightened(Color tint) { return {tint.r + 0.3f, tint.g + 0.3f, tint.b + 0.3f, tint.a}; }

    // An override calls the base first.
    virtual void HandleAdded();
    virtual void HandleRemoved();
    /// Runs once a frame.
    virtual void Update() {}
    /// Shows the modes after either has changed. The base moves the tinted sprites to `tint()`.
    virtual void UpdateMode(float duration);
    virtual Color tint() const { return TintFor(_penMode); }

private:
    friend class EntityArea;

    struct Part {
        Ref<FNode> node;
        Weak<FContainer> layer;
    };

    std::vector<Part> _parts;
    std::vector<Ref<FSprite>> _tintedSprites;
    bool _isAdded = false;
    VivarMode _vivarMode = VivarMode::Normal;
    PenMode _penMode = PenMode::Normal;
};
