/*
 * Puts a label above an animal, which grows, rises and fades before it removes itself, and sets
 * off a burst of stars on the effects layer. Both positions start in the sprite's own space and
 * are converted to that of their layer.
 */
#include "game/events/incidents/CelebrateFind.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/style/KJFonts.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/ParkView.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/DualLabel.h"

void CelebrateFind(const AnimalEntity* animal, std::string_view words) {
    constexpr float GROWTH = 1.1f;
    FContainer* layer = ParkView::current->bubbleContainer;
    auto* label = layer->AddNew<DualLabel>(KJFonts::SMALL_BOLD, words);
    // A long name beside a wall would run off the screen.
    const float reach = Config::HALF_WIDTH - label->textWidth() * GROWTH / 2 - 2;
    const Vector2 spot = animal->mainSprite->LocalToGlobal({0, 5});
    // With a half width of 160 and a text 100 wide, reach is 160 - 55 - 2 = 103, which leaves room
    // for the growth. The words must fit the screen, as std::clamp needs a reach of at least 0.
    label->SetPosition(layer->GlobalToLocal({std::clamp(spot.x, -reach, reach), spot.y}));
    Tweens::To(label, 3.5f).scaleXY(GROWTH).alpha(0.5f).y(label->y() + 20).removeWhenComplete();

    EffectManager* effects = Core::sectionEffectManager;
    effects->ShowParticleBurst(animal->mainSprite->LocalToOther({0, 1}, effects), 50, "Extra/Particle_Star",
                               std::array{Color::white, Color{1, 0.92f, 0.016f}});
}
