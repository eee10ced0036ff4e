/*
 * Does the work that lots share: building scenery, tinting it for a party and adding to the
 * visitors' area. Scenery sits by default in a background container placed for this lot, so it
 * uses the lot's own coordinates, while visitors, blocks and props go into an area that belongs to
 * the park and are shifted to fit it. Parts are recorded as they are added: the tinted lists feed
 * UpdateMode, and the visitor lists tell Destroy what to take back.
 */
#include "game/park/lots/Lot.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/scene/FStage.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/economy/Accountant.h"
#include "game/core/style/KJColors.h"
#include "game/park/VivarSection.h"
#include "game/ui/widgets/GoToColor.h"
#include "game/ui/widgets/Placing.h"

using namespace Config;

VivarMode CurrentVivarMode() {
    return Core::accountant->IsGroova() ? VivarMode::Groova : VivarMode::Normal;
}

// Members are set in the order the class declares them, so `index` is ready for LotLeft, and
// `_park` is ready when `_visitorArea` is read through it. The park section has to exist before a
// lot is made.
Lot::Lot(int index)
    : index(index),
      _park(VivarSection::instance),
      _backgroundContainer(Place<FContainer>(Core::backgroundStage, {LotLeft(index) + LOT_X, LOT_Y})),
      _visitorArea(_park->visitorArea) {
    // A lot that was dropped earlier in this frame's update is still called.
    ListenForUpdate({this, [this] {
                         if (isOnStage())
                             HandleUpdate();
                     }});
}

void Lot::Destroy() {
    // The lists are emptied before their loops run, so a second call finds no props or blocks to
    // remove twice.
    for (Entity* prop : std::exchange(_visitorProps, {}))
        _visitorArea->RemoveEntity(prop);
    for (const BlockingRect& block : std::exchange(_visitorBlocks, {}))
        _visitorArea->RemoveBlockingRect(block);
    _park->crowd.RemoveVisitorGroup(std::exchange(_visitorGroup, {}));
    _backgroundContainer->RemoveFromContainer();
}

void Lot::SetVivarMode(VivarMode mode, float duration) {
    // The new mode is stored first, because UpdateMode reads it through tint(). An unchanged mode
    // does nothing: a lot built during a party already starts as Groova, so its first look has to
    // come from a direct UpdateMode call, not from here.
    if (std::exchange(_vivarMode, mode) != mode)
        UpdateMode(duration);
}

void Lot::UpdateMode(float duration) {
    const Color color = tint();
    for (FMeshNode* mesh : _tintedMeshes)
        GoToColor(mesh, duration, color);
    for (FSprite* sprite : _tintedSprites)
        GoToColor(sprite, duration, color);
}

Color Lot::tint() const {
    return isGroovaing() ? KJColors::GROOVA_TINT : Color::white;
}

FRepeatMeshSprite* Lot::AddTiles(std::string_view elementName, Rect rect, FContainer* layer) {
    auto* tiles = Place<FRepeatMeshSprite>(layer ? layer : _backgroundContainer.get(), {rect.x, rect.y}, elementName,
                                           rect.width, rect.height);
    tiles->SetAnchor(0, 0);
    AddTinted(tiles);
    return tiles;
}

FSprite* Lot::AddSprite(std::string_view elementName, Vector2 position, Vector2 anchor, FContainer* layer) {
    auto* sprite = Place<FSprite>(layer ? layer : _backgroundContainer.get(), position, elementName);
    sprite->SetAnchor(anchor);
    AddTinted(sprite);
    return sprite;
}

FRepeatMeshSprite* Lot::AddLeftWall(float height) {
    return AddTiles("Walls/wallL", {0, WALKWAY_HEIGHT, WALL_WIDTH, height});
}

FRepeatMeshSprite* Lot::AddRightWall(float height) {
    return AddTiles("Walls/wallR", {LOT_WIDTH - WALL_WIDTH, WALKWAY_HEIGHT, WALL_WIDTH, height});
}

// Adding a part does not colour it. It keeps its own colour until the next UpdateMode.
void Lot::AddTinted(FSprite* sprite) {
    _tintedSprites.emplace_back(sprite);
}

void Lot::AddTinted(FMeshNode* mesh) {
    _tintedMeshes.emplace_back(mesh);
}

// One group is remembered, so a second call would overwrite the first, and Destroy could no longer
// remove it.
void Lot::AddVisitors(QVRect rect, int requestedCount) {
    _visitorGroup = {ToVisitorArea(rect), requestedCount};
    _park->crowd.AddVisitorGroup(_visitorGroup);
}

void Lot::BlockVisitors(QVRect rect) {
    _visitorBlocks.push_back(_visitorArea->AddBlockingRect(ToVisitorArea(rect)));
}

CollidableEntity* Lot::AddVisitorProp(const CollidableData& collidableData, float x, float y) {
    CollidableEntity* prop = MakeProp(collidableData, _visitorArea, LotLeft(index) + x, y);
    _visitorArea->AddEntity(prop);
    _visitorProps.emplace_back(prop);
    return prop;
}

void Lot::RemoveVisitorProp(Entity* prop) {
    // A prop that this lot has not recorded is left alone.
    if (std::erase(_visitorProps, prop) > 0)
        _visitorArea->RemoveEntity(prop);
}

// Lots stand side by side, so x alone moves: with a LOT_WIDTH of 200, x = 20 in lot 3 becomes 620.
QVRect Lot::ToVisitorArea(QVRect rect) const {
    rect.x += LotLeft(index);
    return rect;
}
