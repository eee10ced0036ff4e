#pragma once

#include "framework/math/Rect.h"
#include "game/park/crowd/Crowd.h"
#include "game/park/lots/LotData.h"
#include "game/park/props/CollidableEntity.h"

class FMeshNode;
class FRepeatMeshSprite;
class VivarSection;

inline constexpr float WALKWAY_HEIGHT = Config::WALKWAY_ROWS * Config::TILE_HEIGHT;

/// `Groova` while a party runs.
VivarMode CurrentVivarMode();

/// One place in the park. It lives only near the view, so all that it shows comes from the records.
///
/// A kind's constructor calls the builders below, with positions from the lot's left edge and the bottom of its
/// walkway. What they make takes the lot's tint, and what they put outside its node is taken back by `Destroy`. A lot
/// that is all plaza derives from this class; one with a fenced interior from `EnclosedLot`.
class Lot : public FContainer {
public:
    /// An override calls the base.
    virtual void Destroy();
    virtual std::string GetVisitorSaying() const = 0;
    /// Visitors whisper in front of a sleeping pen, and do not tip.
    virtual bool IsPenAsleep() const { return false; }

    VivarMode vivarMode() const { return _vivarMode; }
    void SetVivarMode(VivarMode mode, float duration);

    const int index;

protected:
    explicit Lot(int index);

    /// Runs once a frame while the lot is live.
    virtual void HandleUpdate() {}
    /// Brings the lot's look to its mode. The strip calls it with 0 as soon as the lot is built. An override calls the
    /// base, which moves the tinted parts to `tint()`.
    virtual void UpdateMode(float duration);
    virtual Color tint() const;
    bool isGroovaing() const { return _vivarMode == VivarMode::Groova; }

    /// Repeats an element over a rectangle, in the background unless a layer is given.
    FRepeatMeshSprite* AddTiles(std::string_view elementName, Rect rect, FContainer* layer = nullptr);
    /// A flat picture, likewise.
    FSprite* AddSprite(std::string_view elementName, Vector2 position, Vector2 anchor, FContainer* layer = nullptr);
    /// Side walls rise from the top of the walkway.
    FRepeatMeshSprite* AddLeftWall(float height);
    FRepeatMeshSprite* AddRightWall(float height);
    void AddTinted(FSprite* sprite);
    void AddTinted(FMeshNode* mesh);

    /// Asks for visitors, who appear in that rectangle. Call it once, after whatever they must not stand in.
    void AddVisitors(QVRect rect, int requestedCount);
    void BlockVisitors(QVRect rect);
    /// Puts a prop among the visitors.
    CollidableEntity* AddVisitorProp(const CollidableData& collidableData, float x, float y);
    /// The same for a prop with a class of its own: `AddVisitorProp<LampEntity>(8, 20)`.
    template <std::derived_from<Entity> Kind, typename... Args>
    Kind* AddVisitorProp(float x, float y, Args&&... args) {
        Kind* prop = _visitorArea->Spawn<Kind>(_visitorArea, LotLeft(index) + x, y, std::forward<Args>(args)...);
        _visitorProps.emplace_back(prop);
        return prop;
    }
    void RemoveVisitorProp(Entity* prop);

    const Weak<VivarSection> _park;
    /// On the background stage, behind every lot's entities.
    const Ref<FContainer> _backgroundContainer;

private:
    friend class LotStrip;

    QVRect ToVisitorArea(QVRect rect) const;

    Weak<EntityArea> _visitorArea;
    std::vector<Ref<FSprite>> _tintedSprites;
    std::vector<Ref<FMeshNode>> _tintedMeshes;
    std::vector<Ref<Entity>> _visitorProps;
    std::vector<BlockingRect> _visitorBlocks;
    VisitorGroup _visitorGroup;
    VivarMode _vivarMode = CurrentVivarMode();
};
