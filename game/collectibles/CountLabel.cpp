/*
 * Writes a count behind a multiply sign and animates it with a single scale tween.
 */
#include "game/collectibles/CountLabel.h"

#include "framework/tween/Tweens.h"
#include "game/core/style/KJFonts.h"

CountLabel::CountLabel() : PlateLabel(KJFonts::SMALL, "") {
    _padding = {4, 5};
}

void CountLabel::SetCount(int count) {
    SetCaption(KJFonts::MULTIPLY_X_CHAR + std::to_string(count));
}

void CountLabel::Pop(float peakScale, float duration) {
    // A pop that interrupts another would otherwise start from a half-grown scale.
    Tweens::Kill(this);
    SetScale(1);
    Tweens::To(this, duration).scaleXY(peakScale).backOut().onComplete(this, [this] { SetScale(1); });
}
