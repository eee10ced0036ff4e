/*
 * Changes a pen's toy and passes the change on to the open shop and the park. It takes nothing
 * from the player's stock for the new toy, which is up to the caller.
 */
#include "game/collectibles/toys/ToyShop.h"

#include "framework/sprites/FFlipbookSprite.h"
#include "game/app/Core.h"
#include "game/collectibles/toys/ToyConfigPanel.h"
#include "game/core/records/PlayerData.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/ui/panels/PanelManager.h"

void ToyShop::SetToy(PenData* pen, const ToyData* toy) {
    // Must run while the pen still holds the old toy; after the assignment the old one would be
    // lost.
    pen->ReturnToy();
    pen->toy = toy;

    if (auto* shop = dynamic_cast<ToyConfigPanel*>(Core::panelManager->currentPanel()))
        shop->HandleToyChange();
    VivarSection* park = VivarSection::instance;
    // Without a park, or a lot for this pen, the record alone changes.
    if (PenLot* lot = park ? park->GetLot<PenLot>(park->GetIndexOfPen(pen)) : nullptr)
        park->RemoveAndReplaceLot(lot, false);
}

FSprite* ToyShop::MakePicture(const ToyData* toy) {
    if (!toy->isAnimated)
        return Make<FSprite>(toy->element());
    auto* flipbook = Make<FFlipbookSprite>(toy->flipbookFrames);
    flipbook->frameTime = toy->animFrameTime;
    return flipbook;
}
