/*
 * Puts a plate behind both labels and fits it in SetCaption; a bare SetText would leave the plate
 * at its old size.
 */
#include "game/ui/widgets/PlateLabel.h"

#include "framework/sprites/FSliceSprite.h"

PlateLabel::PlateLabel(std::string_view fontName, std::string_view text, Color mainColor, Color shadowColor)
    : DualLabel(fontName, "", mainColor, shadowColor), _plate(Make<FSliceSprite>("UI/Rounded1", 8, 8, 2, 2, 2, 2)) {
    _plate->SetColor({0.11f, 0.06f, 0.19f, 0.5f});
    AddChildAtBack(_plate);
    SetCaption(text);
}

void PlateLabel::SetCaption(std::string_view text) {
    SetText(text);
    _plate->SetIsVisible(!text.empty());
    // With the default padding a text 40 wide gets a plate of 48.
    _plate->SetWidth(textWidth() + _padding.x);
    _plate->SetHeight(textHeight() + _padding.y);
}
