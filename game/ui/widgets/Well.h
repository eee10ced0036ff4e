#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector2.h"

class FContainer;
class FSliceSprite;

/// The sunken frame that things lie in. Its body is white, so the tint is the colour that it shows.
FSliceSprite* PlaceWell(FContainer* container, Vector2 position, Vector2 size, float alpha, Color tint);

/// The dark frame behind a strip or a grid of a panel, which every panel shares: a shade deeper than any sheet, so
/// that light text and the chips in it stand out.
FSliceSprite* PlaceDarkFrame(FContainer* container, Vector2 position, Vector2 size, float alpha);
