// The listeners of FNode, each of which is an enabler.

#include "framework/scene/FNodeEnabler.h"

void FNode::HandleAddedToStage() {
    // The flag changes before the enablers are told, because a callback run by the update may add
    // another enabler, and AddEnabler reads the flag to decide whether to attach it at once.
    _isOnStage = true;
    UpdateEnablers();
}

void FNode::HandleRemovedFromStage() {
    _isOnStage = false;
    UpdateEnablers();
}

// The loop walks a copy, so adding or removing an enabler midway does not invalidate it. Stage
// state and membership are read again for each enabler. If an earlier callback removed one, it
// gets false rather than being attached after its removal, and if a callback takes the node off
// the stage, the rest get false too. Enablers added meanwhile are not in the copy, but AddEnabler
// has already given them their state.
void FNode::UpdateEnablers() {
    // An enabler's callback may change the list, or move the node again.
    for (FNodeEnabler* enabler : std::vector(_enablers))
        enabler->SetIsAttached(_isOnStage && std::find(_enablers.begin(), _enablers.end(), enabler) != _enablers.end());
}

void FNode::AddEnabler(FNodeEnabler* enabler) {
    // Listed before it is attached, so that a callback run by the attaching can already find and
    // remove it, or move the node and have it follow.
    _enablers.emplace_back(enabler);
    enabler->SetIsAttached(_isOnStage);
}

void FNode::RemoveEnabler(FNodeEnabler* enabler) {
    // Erased before it is detached: an UpdateEnablers still walking its copy then no longer finds
    // it in the list and cannot attach it again.
    std::erase(_enablers, enabler);
    enabler->SetIsAttached(false);
}

void FNode::RemoveEnablerOfType(std::type_index type) {
    for (FNodeEnabler* enabler : std::vector(_enablers)) {
        // Compares the exact dynamic type, so a class derived from the given one would not match.
        // All matches go, and finding none is no error.
        if (type == typeid(*enabler))
            RemoveEnabler(enabler);
    }
}

template <typename Enabler, typename Argument>
void FNode::ReplaceEnabler(Argument argument) {
    // The old enabler is detached before the new one is attached, so a node has at most one
    // listener of a kind through these methods, and a second call replaces the first.
    RemoveEnablerOfType(typeid(Enabler));
    AddEnabler(Make<Enabler>(std::move(argument)));
}

void FNode::ListenForPreUpdate(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForPreUpdate>(std::move(callback));
}

void FNode::RemoveListenForPreUpdate() {
    RemoveEnablerOfType(typeid(FNodeEnablerForPreUpdate));
}

// FFlipbookSprite steps its frames through this one slot, so another call on such a sprite
// replaces the stepping.
void FNode::ListenForUpdate(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForUpdate>(std::move(callback));
}

void FNode::RemoveListenForUpdate() {
    RemoveEnablerOfType(typeid(FNodeEnablerForUpdate));
}

// FSortYContainer sorts its children through this slot, so another call on such a container ends
// the sorting.
void FNode::ListenForAfterUpdate(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForAfterUpdate>(std::move(callback));
}

void FNode::RemoveListenForAfterUpdate() {
    RemoveEnablerOfType(typeid(FNodeEnablerForAfterUpdate));
}

void FNode::ListenForLateUpdate(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForLateUpdate>(std::move(callback));
}

void FNode::RemoveListenForLateUpdate() {
    RemoveEnablerOfType(typeid(FNodeEnablerForLateUpdate));
}

void FNode::ListenForFixedUpdate(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForFixedUpdate>(std::move(callback));
}

void FNode::RemoveListenForFixedUpdate() {
    RemoveEnablerOfType(typeid(FNodeEnablerForFixedUpdate));
}

void FNode::ListenForResize(Callback<void(bool)> callback) {
    ReplaceEnabler<FNodeEnablerForResize>(std::move(callback));
}

void FNode::RemoveListenForResize() {
    RemoveEnablerOfType(typeid(FNodeEnablerForResize));
}

void FNode::ListenForOrientationChange(Callback<> callback) {
    ReplaceEnabler<FNodeEnablerForOrientationChange>(std::move(callback));
}

void FNode::RemoveListenForOrientationChange() {
    RemoveEnablerOfType(typeid(FNodeEnablerForOrientationChange));
}

// If the node is already on a stage, the new callback runs with true before this returns, after a
// replaced one has run with false.
void FNode::ListenForAddedOrRemoved(Callback<void(bool)> callback) {
    ReplaceEnabler<FNodeEnablerForAddedOrRemoved>(std::move(callback));
}

void FNode::RemoveListenForAddedOrRemoved() {
    RemoveEnablerOfType(typeid(FNodeEnablerForAddedOrRemoved));
}

// Throws a VexloException if the node does not implement the interface. Off the stage the node is
// checked but not yet registered.
void FNode::EnableSingleTouch() {
    ReplaceEnabler<FNodeEnablerForSingleTouch>(this);
}

void FNode::DisableSingleTouch() {
    RemoveEnablerOfType(typeid(FNodeEnablerForSingleTouch));
}

void FNode::EnableMultiTouch() {
    ReplaceEnabler<FNodeEnablerForMultiTouch>(this);
}

void FNode::DisableMultiTouch() {
    RemoveEnablerOfType(typeid(FNodeEnablerForMultiTouch));
}

void FNode::EnableSmartTouch() {
    ReplaceEnabler<FNodeEnablerForSmartTouch>(this);
}

void FNode::DisableSmartTouch() {
    RemoveEnablerOfType(typeid(FNodeEnablerForSmartTouch));
}

void FNode::EnableWheel() {
    ReplaceEnabler<FNodeEnablerForWheel>(this);
}

void FNode::DisableWheel() {
    RemoveEnablerOfType(typeid(FNodeEnablerForWheel));
}
