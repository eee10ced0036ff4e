/*
 * Each frame the ball hops, toward the finger if there is one, and is then drawn, rocked at a
 * party and given its next glint.
 */
#include "game/park/entities/TinyGroovaBallEntity.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"

namespace {

constexpr int FRAMES_PER_GLINT = 6;

FAtlasElement* Frame(int index) {
    return Vexlo::atlasManager->GetElementWithName(fmt::format("Region/Groova/groova_ball_tiny/ball{}", index));
}

} // namespace

TinyGroovaBallEntity::TinyGroovaBallEntity(EntityArea* area, float startX, float startY)
    : HoppingEntity(Make<FSprite>(Frame(0)), {.jumpHeight = 4, .jumpDistance = 4}, area, startX, startY),
      _frames{Frame(0), Frame(1), Frame(2)},
      _frameIndex(QVRandom::Int(3)) {
    KeepPart(area->sortYContainer, mainSprite);
}

void TinyGroovaBallEntity::Update() {
    Hop(FingerInArea());
    ShowHop(mainSprite, false);
    if (vivarMode() == VivarMode::Groova)
        Dance(mainSprite);
    // The index only grows, and the remainder picks the frame: from 1 it shows 2, 0, 1. Setting
    // the element directly leaves the shadow's width alone.
    if (penMode() != PenMode::Sleeping && IsEveryNthFrame(FRAMES_PER_GLINT))
        mainSprite->SetElement(_frames[++_frameIndex % _frames.size()]);
}

void TinyGroovaBallEntity::UpdateMode(float) {
    // Dance is no longer called after the party, so the last tilt would otherwise stay.
    if (vivarMode() != VivarMode::Groova)
        mainSprite->SetRotation(0);
}
