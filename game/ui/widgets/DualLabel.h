#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"
#include "game/core/style/KJColors.h"

#include <string>

class FLabel;

/// A text over its shadow, one point lower.
class DualLabel : public FContainer {
public:
    DualLabel(std::string_view fontName, std::string_view text, Color mainColor = Color::white,
              Color shadowColor = KJColors::TEXT_SHADOW);

    const std::string& text() const;
    void SetText(std::string_view text);
    /// Unscaled.
    float textWidth() const;
    float textHeight() const;
    void SetAnchor(float anchorX, float anchorY);

    /// From now on the text alternates between its colour and this one, showing each once in `blinkRate` seconds.
    void Blink(Color blinkColor, float blinkRate = 0.3f);

    const Ref<FLabel> shadowLabel;
    const Ref<FLabel> mainLabel;
};
