/*
 * Places a sunken frame as one slice sprite, then tints it and sets its alpha; the dark frame is
 * the same well with a fixed tint.
 */
#include "game/ui/widgets/Well.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/ui/widgets/Placing.h"

namespace {

// Blue is four times red or green, 0.2 against 0.05, so the dark leans to blue.
constexpr Color DARK_FRAME_TINT{0.05f, 0.05f, 0.2f};

} // namespace

FSliceSprite* PlaceWell(FContainer* container, Vector2 position, Vector2 size, float alpha, Color tint) {
    auto* well = Place<FSliceSprite>(container, position, "UI/Rounded2_InnerShadow_Dark", size.x, size.y, 4, 4, 4, 4);
    well->SetColor(tint);
    well->SetAlpha(alpha);
    return well;
}

FSliceSprite* PlaceDarkFrame(FContainer* container, Vector2 position, Vector2 size, float alpha) {
    return PlaceWell(container, position, size, alpha, DARK_FRAME_TINT);
}
