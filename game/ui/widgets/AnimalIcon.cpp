/*
 * Each icon is built once, in its constructor, from two sprites of which the shadow is added first
 * and so lies behind.
 */
#include "game/ui/widgets/AnimalIcon.h"

#include "framework/sprites/FSprite.h"
#include "game/catalogue/AnimalData.h"
#include "game/ui/widgets/Placing.h"

AnimalIcon::AnimalIcon(const AnimalData* animal) : animal(animal) {
    constexpr Vector2 FEET{0, -4};
    auto* shadow = Place<FSprite>(this, FEET, "Extra/animal_shadow");
    auto* figure = Place<FSprite>(this, FEET, animal->smallElement());
    // The figure's bottom edge sits on FEET, so tall and short animals alike stand on the shadow.
    figure->SetAnchorY(0);
    shadow->SetWidth(figure->width());
    shadow->SetAlpha(0.6f);
}

// The sprites are made in the order the class declares them: shadowSprite must stay ahead of
// animalSprite to lie behind it.
AnimalBigFlatIcon::AnimalBigFlatIcon(const AnimalData* animal)
    : animal(animal),
      shadowSprite(Place<FSprite>(this, {0, -1}, animal->bigElement())),
      animalSprite(AddNew<FSprite>(animal->bigElement())) {
    shadowSprite->SetColor(Color::black);
    shadowSprite->SetAlpha(0.2f);
}
