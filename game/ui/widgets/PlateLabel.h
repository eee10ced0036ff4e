#pragma once

#include "game/ui/widgets/DualLabel.h"

class FSliceSprite;

/// A centred text on a dark, see-through plate, so that it can be read in front of any colour.
class PlateLabel : public DualLabel {
public:
    PlateLabel(std::string_view fontName, std::string_view text, Color mainColor = Color::white,
               Color shadowColor = KJColors::TEXT_SHADOW);

    /// Sets the text and fits the plate to it. An empty text has no plate.
    void SetCaption(std::string_view text);

protected:
    /// How much wider and higher the plate is than the measured text, which is a little lower than its capitals.
    Vector2 _padding{8, 8};

private:
    const Ref<FSliceSprite> _plate;
};
