/*
 * Draws an animal over a shadow and, while the animal is a mystery, darkens it and for some
 * rarities swaps in another image. The update loop watches for the end of the mystery, then
 * reveals the figure and lets it wiggle. `FitSprites` has to run again whenever the figure's image
 * changes, because the shadow's width and place come from the figure's size.
 */
#include "game/rescue/board/TokenAnimal.h"

#include "framework/sprites/FSprite.h"
#include "game/catalogue/AnimalData.h"
#include "game/ui/widgets/PopIn.h"
#include "platform/FrameClock.h"

namespace {

/// As a share of the figure's width.
constexpr float SHADOW_WIDTH = 1.1f;
constexpr int FRAMES_PER_MYSTERY_CHECK = 10;

} // namespace

TokenAnimal::TokenAnimal(const AnimalData* animal, float anchorY)
    : _animal(animal),
      _anchorY(anchorY),
      _shadowSprite(AddNew<FSprite>("Extra/animal_shadow_big")),
      _sprite(AddNew<FSprite>(animal->bigElement())),
      _wasAnimalMystery(animal->IsMystery()) {
    _shadowSprite->SetColor({1, 1, 1, 0.13f});
    if (_wasAnimalMystery) {
        if (IsShapeSecret())
            _sprite->SetElementByName("Extra/MysteryAnimalBig");
        _sprite->SetColor({0, 0, 0, 0.7f});
    }
    FitSprites();
    ListenForUpdate({this, &TokenAnimal::HandleUpdate});
}

void TokenAnimal::Reveal() {
    if (IsShapeSecret()) {
        // Running tweens would fight the fade. The old sprite removes itself, and `_sprite` then
        // means the new one, so wiggling moves that.
        Tweens::Kill(_sprite);
        Tweens::To(_sprite, 0.6f).alpha(0).scaleXY(1.2f).removeWhenComplete();
        _sprite = AddNew<FSprite>(_animal->bigElement());
        FitSprites();
        FadeIn(_sprite, 0.5f, 0.2f);
        FadeIn(_shadowSprite, 0.5f, 0.2f);
    } else {
        Tweens::To(_sprite, 1).color(Color::white);
    }
    StartWiggle();
}

void TokenAnimal::StartWiggle() {
    shouldWiggle = true;
    _wiggleBaseTime = platform::FrameClock::Get().time();
}

bool TokenAnimal::IsShapeSecret() const {
    return _animal->rarity == &AnimalRarity::Mythical || _animal->rarity == &AnimalRarity::Timeless;
}

void TokenAnimal::FitSprites() {
    _sprite->SetAnchorY(_anchorY);
    _shadowSprite->SetWidth(_sprite->width() * SHADOW_WIDTH);
    // Puts the shadow at the feet: a figure 100 high with anchor 0.5 has it 50 below.
    _shadowSprite->SetY(-_sprite->height() * _anchorY);
}

void TokenAnimal::HandleUpdate() {
    if (shouldWiggle)
        Wiggle();
    if (_wasAnimalMystery && platform::FrameClock::Get().frameCount() % FRAMES_PER_MYSTERY_CHECK == 0 &&
        !_animal->IsMystery()) {
        // Cleared first, so the check above does not pass again.
        _wasAnimalMystery = false;
        Reveal();
    }
}

void TokenAnimal::Wiggle() {
    const Rect& size = _sprite->textureRect();
    // Ranges from 0.925 to 1.025, and the height takes the inverse: at its narrowest the figure is
    // about 1.08 times as high.
    const float squash = std::sin((platform::FrameClock::Get().time() - _wiggleBaseTime) * 15) * 0.05f + 0.975f;
    _sprite->SetScaleX(squash);
    _sprite->SetScaleY(1 / squash);
    _sprite->SetY((_sprite->height() - size.height) * _anchorY); // The feet stay put.
    // The shadow follows half as far: a squash of 0.925 gives 0.9625 of its width.
    _shadowSprite->SetWidth(size.width * SHADOW_WIDTH * (squash + 1) / 2);
}
