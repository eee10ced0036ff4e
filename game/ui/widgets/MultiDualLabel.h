#pragma once

#include "game/ui/widgets/DualLabel.h"

/// A row of texts, each in its own font and colours.
class MultiDualLabel : public FContainer {
public:
    DualLabel* AddLabel(DualLabel* label);
    DualLabel* AddLabel(std::string_view fontName, std::string_view text, Color mainColor = Color::white,
                        Color shadowColor = KJColors::TEXT_SHADOW) {
        return AddLabel(Make<DualLabel>(fontName, text, mainColor, shadowColor));
    }
    DualLabel* RemoveLabel(DualLabel* label);

    /// Lays the row out: 0 starts it at the origin, 0.5 centres it, 1 ends it there.
    void Align(float anchorX);
    /// Ignores the labels' scales, unlike `Align`.
    float textWidth() const;

    const std::vector<Ref<DualLabel>>& labels() const { return _labels; }

    float spacing = 0;

private:
    std::vector<Ref<DualLabel>> _labels;
};
