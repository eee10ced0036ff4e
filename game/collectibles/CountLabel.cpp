#include "game/collectibles/CountLabel.h"

#include "framework/sprites/FSliceSprite.h"
#include "framework/tween/Tweens.h"
#include "game/core/style/KJFonts.h"

CountLabel::CountLabel() : DualLabel(KJFonts::SMALL, ""), _plate(Make<FSliceSprite>("UI/Rounded1", 8, 7, 2, 2, 2, 2)) {
    _plate->SetColor({0.11f, 0.06f, 0.19f, 0.55f});
    AddChildAtBack(_plate);
}

CountLabel::~CountLabel() = default;

void CountLabel::SetCount(int count) {
    SetText(KJFonts::MULTIPLY_X_CHAR + std::to_string(count));
    _plate->SetWidth(textWidth() + 4);
}

void CountLabel::Pop(float peakScale, float duration) {
    Tweens::Kill(this);
    SetScale(1);
    Tweens::To(this, duration).scaleXY(peakScale).backOut().onComplete(this, [this] { SetScale(1); });
}
