#pragma once

#include "framework/scene/FNode.h"
#include "framework/tween/Tweens.h"

/// Grows a node from nothing, with a little overshoot. Until the delay is over it is unseen and cannot be touched.
inline TweenConfig<FNode> PopIn(FNode* node, float duration, float delay = 0, float finalScale = 1) {
    node->SetScale(0);
    return Tweens::To(node, duration).scaleXY(finalScale).backOut().delay(delay);
}

inline TweenConfig<FNode> FadeIn(FNode* node, float duration, float delay = 0, float finalAlpha = 1) {
    node->SetAlpha(0);
    return Tweens::To(node, duration).alpha(finalAlpha).delay(delay);
}
