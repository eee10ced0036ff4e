/*
 * Shows the alerts that lead to the shop or back to the park, and measures how two nodes lie to
 * each other. The shortage alerts share one helper, whose OK button opens either the shop or the
 * protected-mode notice. The questions about leaving a rescue or the bus go on the ordinary popup
 * layer and are marked as belonging to the park, so that `Core::Refresh` dismisses them. The
 * offset between nodes is taken through their nearest common parent.
 */
#include "game/app/KJUtilsScreens.h"

#include "framework/scene/FContainer.h"
#include "game/app/Core.h"
#include "game/core/records/SettingsData.h"
#include "game/park/VivarSection.h"
#include "game/rescue/ExploreSection.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/Log.h"

namespace {

void ShowNeedsMore(std::string_view title, std::string_view message) {
    auto* alert = Core::topPopupManager->Show<StoreAlertPopup>(title, message, 100.0f, CanCancel::Yes);
    // Keeps the alert from counting as an open store when Core chooses the music.
    alert->shouldPlayStoreMusic = false;
    // The setting is read when OK is pressed, not when the alert opens.
    alert->OnOk([] { Core::settingsData->toddlerModeOn ? KJUtils::ShowDisabledForToddler() : KJUtils::ShowStore(); });
}

// Also serves as the alert's OK handler, by which time the rescue may have ended; it then does
// nothing.
void ReturnFromRescue() {
    if (ExploreSection::instance)
        ExploreSection::instance->ReturnToVivar();
}

} // namespace

void KJUtils::ShowNeedsGlim() {
    ShowNeedsMore("You need more GroovaGlim!", "Want more? Go to the Shop!");
}

void KJUtils::ShowNeedsCoins() {
    ShowNeedsMore("You need more Coins!", "Want more coins?\nGo to the Shop!");
}

void KJUtils::ShowNeedsSpaceCoins() {
    ShowNeedsMore("Need more Space Coins!", "Want more space coins?\nGo to the Shop!");
}

void KJUtils::ShowStore() {
    Core::panelManager->ShowPanel(PanelType::Store);
}

void KJUtils::ShowDisabledForToddler() {
    auto* alert = Make<AlertPopup>("Protected Mode is On",
                                   "This functionality has been\ndisabled for Protected Mode.\nYou can turn off "
                                   "Protected\nMode in Menu > Options >\n Advanced Options.",
                                   130.0f, CanCancel::No);
    alert->shouldPlayStoreMusic = false;
    // This notice can be the answer to OK in a shortage alert on the same layer, so that one is
    // closed first instead of being covered.
    Core::topPopupManager->CloseThenShowPopup(alert);
}

void KJUtils::ShowQuitRescue() {
    // To be called only during a rescue, since the instance is read untested. Once the game is
    // over there is no progress to lose, so it leaves without asking.
    if (ExploreSection::instance->isOnGameOver) {
        ReturnFromRescue();
        return;
    }
    auto* alert = Core::popupManager->Show<AlertPopup>(
        "Return to vivar?", "WARNING: This will end\nthe current rescue mission!", 110.0f, CanCancel::Yes);
    alert->belongsToPark = true;
    alert->OnOk(ReturnFromRescue);
}

void KJUtils::ShowQuitFunkyBus() {
    auto* alert = Core::popupManager->Show<AlertPopup>(
        "Funky No More", "Stop driving the Funky Bus\nand return to the vivar?", 100.0f, CanCancel::Yes);
    alert->belongsToPark = true;
    alert->OnOk([] {
        // The destination is a function of the park instead of a number, so `adminIndex` is read
        // from the park that is passed in.
        Core::sectionManager->ShowSection(
            SectionType::Vivar, VivarSectionCommand{[](const VivarSection& park) { return park.adminIndex; }});
    });
}

const FNode* KJUtils::FindCommonParent(const FNode* nodeA, const FNode* nodeB) {
    // Both walks start at the nodes themselves, so a node that holds the other is the answer. As
    // the outer walk climbs from A, the first match is the nearest: with A in P, P in R and B in
    // R, A and P find no match and R does. A null argument gives null.
    for (const FNode* a = nodeA; a; a = a->container()) {
        for (const FNode* b = nodeB; b; b = b->container()) {
            if (a == b)
                return a;
        }
    }
    return nullptr;
}

// A zero result can mean the same position or, with a line in the log, no common parent.
Vector2 KJUtils::GetGlobalOffset(const FNode* nodeA, const FNode* nodeB) {
    const FNode* parent = FindCommonParent(nodeA, nodeB);
    if (!parent) {
        platform::LogLine("No common parent found!");
        return {};
    }
    // The common parent may be one of the two nodes, and it counts as zero because it is not its
    // own ancestor. With A at (30, 10) and B at (10, 40) below it, the result is (20, -30).
    const auto offsetOf = [=](const FNode* node) {
        return node == parent ? Vector2{} : node->GetPositionRelativeToAncestor(parent);
    };
    return offsetOf(nodeA) - offsetOf(nodeB);
}
