#pragma once

#include "game/catalogue/CollidableData.h"
#include "game/park/entities/EntityArea.h"

class SimpleButton;
struct SimpleButtonColor;

/// A prop: a still object that walkers go round. When it is moved, its picture and rectangle follow in its next update.
class CollidableEntity : public Entity {
public:
    CollidableEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY);

    /// What it blocks, in the area's space.
    const QVRect& hitRect() const { return *_hitRect; }

    const Ref<FContainer> holder;
    /// Null when the description names no sprite.
    const Ref<FSprite> mainSprite;

protected:
    void HandleAdded() override;
    void HandleRemoved() override;
    void Update() override;
    void UpdateMode(float duration) override;

    bool isGroovaing() const { return vivarMode() == VivarMode::Groova; }
    /// Has a sprite take the colour of the party lighting during a party, and turn white after it.
    void AddLight(FSprite* light);
    /// Adds a light that is a plain box.
    FSprite* AddBulb(Rect rect);
    /// Adds an invisible button, centred above the prop's foot.
    SimpleButton* AddTapArea(float width, float height, float centerY, const SimpleButtonColor& flashColor);

private:
    void Place();
    void PaintLights(Color color) const;

    QVRect _localRect;
    Vector2 _offset;
    BlockingRect _hitRect;
    std::vector<Ref<FSprite>> _lights;
};

/// Makes the kind of prop that a description's `type` asks for. It is not added yet.
CollidableEntity* MakeProp(const CollidableData& collidableData, EntityArea* area, float x, float y);
