#pragma once

#include "framework/tween/Tweens.h"

/// Stops a sprite's or a mesh's tweens and takes it to a colour; at once when the duration is 0.
template <typename Pointer>
void GoToColor(const Pointer& node, float duration, Color goalColor) {
    Tweens::Kill(node);
    if (duration == 0)
        node->SetColor(goalColor);
    else
        Tweens::To(node, duration).color(goalColor);
}
