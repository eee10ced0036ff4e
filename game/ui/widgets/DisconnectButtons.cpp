/*
 * Walks the tree from the root down, tries each node as both button classes and empties the press
 * and release signals of those that match.
 */
#include "game/ui/widgets/DisconnectButtons.h"

#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"

namespace {

template <typename Button>
void Disconnect(FNode* node) {
    // A node of another class, or a null one, casts to null and is passed over.
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->SignalPress.DisconnectAll();
        button->SignalRelease.DisconnectAll();
        button->SignalReleaseOutside.DisconnectAll();
    }
}

} // namespace

void DisconnectButtons(FNode* root) {
    Disconnect<FButton>(root);
    Disconnect<FSliceButton>(root);
    if (const auto* container = dynamic_cast<FContainer*>(root)) {
        for (FNode* child : container->children())
            DisconnectButtons(child);
    }
}
