/*
 * Builds a card around its background sprite and lets it spring from nothing to full size.
 */
#include "game/events/cards/Card.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"

Card::Card(CardType cardType, std::string_view bgPath) : cardType(cardType), bg(AddNew<FSprite>(bgPath)) {}

void Card::Show() {
    SetScale(0);
    Tweens::To(this, 0.4f).scaleXY(1).backOut();
}
