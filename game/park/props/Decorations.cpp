/*
 * Plays flipbook animations on a prop's body and light from one shared timer. The constructor
 * resolves the listed names to atlas elements once, and updates then only swap elements. A prop
 * with several looks settles on one before the base classes see its description, so it goes
 * through the same constructor without being animated.
 */
#include "game/park/props/Decorations.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/Cadence.h"

namespace {

// Works on its own copy, so the caller's description keeps its list. Emptying the list here makes
// `Animate` skip the body later.
CollidableData WithOneLook(CollidableData data) {
    if (!data.flipbookSprites.empty())
        data.spritePath = QVRandom::GetRandomItem(std::exchange(data.flipbookSprites, {}));
    return data;
}

} // namespace

SpecialEntity::SpecialEntity(const CollidableData& data, EntityArea* area, float startX, float startY)
    : CollidableEntity(data, area, startX, startY),
      _animChangeTime(data.animFrameTime),
      _animTimer(data.animFrameTime) {
    Animate(mainSprite, data.flipbookSprites, data.flipbookFrames);

    if (data.lightSpritePath.empty() && data.lightFlipbookSprites.empty())
        return;
    auto* light =
        holder->AddNew<FSprite>(data.lightSpritePath.empty() ? data.lightFlipbookSprites[0] : data.lightSpritePath);
    light->SetAnchor(data.anchor);
    AddLight(light);
    Animate(light, data.lightFlipbookSprites, data.lightFlipbookFrames);
}

void SpecialEntity::Animate(FSprite* sprite, const std::vector<std::string>& names, const std::vector<int>& order) {
    if (!sprite || names.empty() || order.empty())
        return;
    Animation& animation = _animations.emplace_back(Animation{sprite, {}});
    // The order indexes the names and may repeat them: names {a, b} with order {0, 1, 1} play a,
    // b, b. An index out of range throws.
    for (const int index : order)
        animation.frames.push_back(Vexlo::atlasManager->GetElementWithName(names.at(index)));
    sprite->SetElement(animation.frames[0]);
}

void SpecialEntity::Update() {
    CollidableEntity::Update();
    _animTimer -= DeltaTime();
    if (_animTimer >= 0)
        return;
    // Adding the interval keeps the overshoot: at -0.02 with an interval of 0.1, the next wait is
    // 0.08.
    _animTimer += _animChangeTime;
    for (const auto& [sprite, frames] : _animations)
        sprite->SetElement(frames[_nextStep % frames.size()]);
    _nextStep++;
}

RandomFrameEntity::RandomFrameEntity(const CollidableData& collidableData, EntityArea* area, float startX, float startY)
    : SpecialEntity(WithOneLook(collidableData), area, startX, startY) {}
