/*
 * Shows a premium token as a tab with a single dot, and answers a press with a popup that lists
 * its uses and leads to the store. The popup is fully set up before it is shown.
 */
#include "game/rescue/tabs/GlimScratchTab.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

GlimScratchTab::GlimScratchTab(const RegionData* region)
    : ScratchTab(region, 1, "GROOVAGLIM", QVColor::GetColorFromHex(0xAADDFF), QVColor::GetColorFromHex(0xFFCCDD)) {
    // The halo and the token share a holder, so they are placed as one.
    auto* icon = Place<FContainer>(_innerContainer, {0, ICON_Y + 14});
    icon->AddNew<FSprite>("Explore/GlimHalo");
    icon->AddNew<FSprite>("Collectibles/Glim1")->SetScale(2);
    _titleLabel->SetY(TITLE_Y - 2);
}

void GlimScratchTab::HandlePress() {
    auto* alert = Make<AlertPopup>("Groova Glim Info", "GROOVAGLIM are very useful,\nyou can use them to:", 150.0f,
                                   CanCancel::Yes);
    alert->needsGlimLabel = true;
    // Moves the message up to make room for the list, which hangs from its top left corner.
    alert->messageLabel->SetY(alert->messageLabel->y() + 25);
    alert
        ->AddText(KJFonts::MEDIUM,
                  "- Buy more rescue attempts\n- Hurry habitat construction\n- Start Groovas\n- Rush Groovas",
                  {-60, 13})
        ->SetAnchor(0, 1);
    alert->cancelButton->mainLabel->SetText("Close");
    alert->okButton->mainLabel->SetText("Get Glim!");
    alert->okButton->SetColor(SimpleButtonColor::Cyan);
    alert->okButton->GuardByProtectedMode();
    alert->OnOk([] { KJUtils::ShowStore(); });
    Core::popupManager->ShowPopup(alert);
}
