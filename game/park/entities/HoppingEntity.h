#pragma once

#include "game/park/entities/Entity.h"
#include "game/park/entities/Hopper.h"

struct FAtlasElement;

/// A figure with a flat shadow that hops about: an animal, a person or a tiny mirror ball.
class HoppingEntity : public Entity {
public:
    const Hopper& GetHopper() const { return _hopper; }

    /// The body, anchored at its feet.
    const Ref<FSprite> mainSprite;

protected:
    static constexpr float DANCE_DEGREES = 15;

    /// The subclass puts the body on show.
    HoppingEntity(FSprite* body, const HopperConfig& config, EntityArea* area, float startX, float startY);

    void ShowBody(FAtlasElement* element);
    /// Where the first finger is, while it lies within the area's bounds.
    std::optional<Vector2> FingerInArea() const;
    void Hop(std::optional<Vector2> target);
    /// Puts the figure where it stands and lifts its body. It is `squash` flatter as a hop begins and ends, and
    /// `stretch` taller than that at the top.
    void ShowHop(FNode* figure, bool isMirrored, float squash = 0.85f, float stretch = 0.25f);
    /// Rocks the figure once to each side in every hop, and allows no rest.
    void Dance(FNode* figure);

    Hopper _hopper;

private:
    Ref<FSprite> _shadowSprite;
};
