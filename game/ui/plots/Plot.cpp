/*
 * Adds a faint sprite to a tile and takes it off again, with _highlight telling whether it is lit,
 * so repeated calls add no second sprite.
 */
#include "game/ui/plots/Plot.h"

#include "framework/sprites/FSprite.h"

void Plot::ShowHighlight() {
    if (_highlight)
        return;
    _highlight = AddNew<FSprite>(_highlightName);
    _highlight->SetAlpha(0.3f);
}

void Plot::HideHighlight() {
    RemoveChild(std::exchange(_highlight, nullptr));
}
