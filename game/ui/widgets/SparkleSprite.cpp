/*
 * Runs a glint's repeating cycle: grow at a random spot, shrink away, and start over on a later
 * update. DoSpark starts the growing tween, whose end calls Shrink, whose end sets the flag that
 * HandleUpdate polls. The first round comes from a delayed callback instead.
 */
#include "game/ui/widgets/SparkleSprite.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/tween/Tweens.h"

namespace {

constexpr float PADDING = 3;

} // namespace

SparkleSprite::SparkleSprite(Rect rect, bool shouldUseTrophyAtlas)
    : FSprite(shouldUseTrophyAtlas ? "TrophyExtra/Sparkle_Big" : "Extra/Sparkle_Big"), _rect(rect) {
    SetScale(0);
    // The random wait keeps sparkles that are made together out of step.
    Vexlo::instance->StartDelayedCallback({this, &SparkleSprite::DoSpark}, QVRandom::Float());
    ListenForUpdate({this, &SparkleSprite::HandleUpdate});
}

// Only an update starts the next glint, so the cycle ends when the sparkle leaves the stage.
void SparkleSprite::HandleUpdate() {
    SetRotation(rotation() + _rotationSpeed);
    if (_isReadyToSpark)
        DoSpark();
}

void SparkleSprite::DoSpark() {
    // Cleared first, or every update during the tweens would start another round.
    _isReadyToSpark = false;
    _rotationSpeed = QVRandom::Range(-2.0f, 2.0f);
    SetX(QVRandom::Range(_rect.x + PADDING, _rect.xMax() - 2 * PADDING));
    SetY(QVRandom::Range(_rect.y + PADDING, _rect.yMax() - 2 * PADDING));
    Tweens::To(this, 0.5f).scaleXY(1).backOut().delay(0.2f).onComplete(this, &SparkleSprite::Shrink);
}

void SparkleSprite::Shrink() {
    Tweens::To(this, 0.2f).scaleXY(0).onComplete(this, &SparkleSprite::HandleGone);
}
