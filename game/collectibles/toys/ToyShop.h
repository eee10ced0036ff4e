#pragma once

class FSprite;
class PenData;
class ToyData;

/// What the ball shop's rows and its popups share. A purchase can end after the shop has closed.
namespace ToyShop {

/// Gives a pen a toy, or none, and its old one to the player. The park and an open shop show it at once.
void SetToy(PenData* pen, const ToyData* toy);

/// Moves, if the toy is animated.
FSprite* MakePicture(const ToyData* toy);

} // namespace ToyShop
