#pragma once

#include "framework/sprites/FSliceSprite.h"
#include "game/core/style/KJColors.h"

/// A well in a popup's sheet that frames a block of content.
class PopupBorderBox final : public FSliceSprite {
public:
    static constexpr float ALPHA_UNDER_PALE_TEXT = 0.8f;

    PopupBorderBox(float width, float height) : FSliceSprite("UI/Rounded2_InnerShadow", width, height, 4, 4, 4, 4) {
        SetColor(KJColors::POPUP_BROWN);
        SetAlpha(0.4f);
    }
};
