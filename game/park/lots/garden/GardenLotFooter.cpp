/*
 * Fills the footer of a garden with a title, a button that opens the freedom progress popup and,
 * where sharing is enabled, a button that shares the screen.
 */
#include "game/park/lots/garden/GardenLotFooter.h"

#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/park/lots/garden/FreedomProgressPopup.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/popups/PopupManager.h"

GardenLotFooter::GardenLotFooter(const RegionData* region) : _region(region) {
    AddBoldFirstTitle(region->title, " STATUE GARDEN");
    // With sharing, the 100 wide button moves to -25 and leaves room for the 48 wide one at 51, so
    // the pair spans -75 to 75. Alone it sits at 0.
    AddButton("FREEDOM\nPROGRESS", region->theme.simpleButtonColor, 100, SharingManager::SharingEnabled ? -25 : 0,
              {this, &GardenLotFooter::ShowProgress});
    if (!SharingManager::SharingEnabled)
        return;

    SimpleButton* shareButton = AddButton("SHARE", SimpleButtonColor::Pink, 48, 51, {this, &GardenLotFooter::Share});
    shareButton->shouldDoTapEffect = false; // The flash would be in the picture.
    shareButton->GuardByProtectedMode();
}

void GardenLotFooter::ShowProgress() {
    Core::popupManager->Show<FreedomProgressPopup>(_region);
}

void GardenLotFooter::Share() {
    SharingManager::ShareScreen("trophy_garden", "Check out my " + _region->title + " trophies in Groova Vivar!");
}
