/*
 * Draws a pen's background, animal and toy, and redraws the toy when UpdateToy finds that the pen
 * has another.
 */
#include "game/collectibles/toys/PenToyPlot.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/Placing.h"

PenToyPlot::PenToyPlot(PenData* penData, int index) : Plot(index), penData(penData) {
    AddNew<FSprite>("Explore/" + penData->animalData->region->slug + "/PlotBG");
    AddNew<AnimalBigFlatIcon>(penData->animalData);
    UpdateToy();
}

void PenToyPlot::UpdateToy() {
    constexpr float SCALE = 2;
    // Stores the pen's toy and compares the one shown before in a single step. A new plot whose
    // pen has no toy also stops here, as null equals null.
    if (std::exchange(_toy, penData->toy) == penData->toy)
        return;
    RemoveChild(_toySprite);
    if (!_toy)
        return;

    FNode* sprite = Place<FSprite>(this, {0, -9}, _toy->element());
    sprite->SetScale(SCALE);
    // The removed sprite is still remembered, so a toy that follows an empty spell pops too. The
    // tween ends at 2.4, hence the reset to 2.
    if (std::exchange(_toySprite, sprite))
        Tweens::To(sprite, 0.3f).scaleXY(2.4f).backOut().onComplete(sprite, [sprite] { sprite->SetScale(SCALE); });
}
