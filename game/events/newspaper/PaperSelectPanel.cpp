/*
 * Puts the newspaper list, under its title, into a scrolling panel sized from the config's panel
 * width and screen height, and hands the panel's share button to the list's own static share.
 */
#include "game/events/newspaper/PaperSelectPanel.h"

#include "game/core/Config.h"
#include "game/core/style/KJFonts.h"
#include "game/events/newspaper/PaperList.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"

PaperSelectPanel::PaperSelectPanel() : Panel(PanelType::PaperSelect) {
    Setup(Config::PANEL_WIDTH + 10, Config::HEIGHT - 22);
    shouldShowShare = SharingManager::SharingEnabled;
    Place<DualLabel>(contentContainer, {0, -15}, KJFonts::MEDIUM_BOLD, PaperList::TITLE);
    const auto* list = Place<PaperList>(contentContainer, {0, -26}, width, PaperList::Opens::AbovePanel);
    // The argument is how far the content overruns the panel. The list begins 26 down, so 32
    // leaves 6 below its end: a list of 300 in a panel of 250 gives 82.
    EnableScrolling(list->height() + 32 - height);
}

void PaperSelectPanel::DoShare() {
    PaperList::Share();
}
