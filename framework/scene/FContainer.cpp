/*
 * Keeps a node's children in drawing order and carries stage membership, redraws and z-sorting
 * down to them. A child's container pointer and its place in the list change first, and its stage
 * status follows only if the container is on a stage. Changes to the order on a stage are reported
 * to it, so that it can rebuild its facets.
 */
#include "framework/scene/FContainer.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVListExtensions.h"
#include "framework/scene/DrawOrder.h"
#include "framework/scene/FStage.h"

// Children may outlive the container through other references, so their back pointers are cleared.
FContainer::~FContainer() {
    for (FNode* child : _childNodes)
        child->_container = nullptr;
}

void FContainer::AddChildAtIndex(FNode* node, int index) {
    // Checked before anything changes, so a bad index leaves the node in its former container.
    if (index < 0)
        throw std::out_of_range("A child's index cannot be negative");
    const bool isNew = node->_container != this;
    // This also takes the node out of its former container, which has to happen while it still
    // points there.
    if (isNew)
        node->HandleAddedToContainer(this);
    if (!PlaceInOrder(_childNodes, node, index) || !isOnStage())
        return;
    stage()->HandleFacetsChanged();
    // A child that merely moved is on the stage already and gets no second notice.
    if (isNew)
        PutOnStage(node);
}

void FContainer::RemoveChild(FNode* node) {
    if (!node || node->_container != this)
        return;
    // The node is out of the list and has no container by the time its stage handlers run.
    std::erase(_childNodes, node);
    node->HandleRemovedFromContainer();
    TakeOffStage(node);
}

void FContainer::RemoveAllChildren() {
    // Walks a copy, since each removal shortens the real list.
    for (FNode* child : std::vector(_childNodes))
        RemoveChild(child);
}

int FContainer::GetChildIndex(const FNode* node) const {
    const auto found = std::find(_childNodes.begin(), _childNodes.end(), node);
    return found == _childNodes.end() ? -1 : static_cast<int>(found - _childNodes.begin());
}

void FContainer::SetShouldSortByZ(bool shouldSortByZ) {
    // Off stage only the flag changes; the signal is connected when the container enters a stage.
    if (std::exchange(_shouldSortByZ, shouldSortByZ) == shouldSortByZ || !isOnStage())
        return;
    if (shouldSortByZ)
        Vexlo::instance->SignalAfterUpdate.Connect(this, &FContainer::SortByZ);
    else
        Vexlo::instance->SignalAfterUpdate.Disconnect(this, &FContainer::SortByZ);
}

void FContainer::Redraw(bool shouldForceDirty, bool shouldUpdateDepth) {
    // A change in this node's own matrix or alpha forces every child to recompute, even a clean
    // one.
    RedrawChildren(UpdateDepthMatrixAlpha(shouldForceDirty, shouldUpdateDepth), shouldUpdateDepth);
}

void FContainer::RedrawChildren(bool shouldForceDirty, bool shouldUpdateDepth) {
    for (std::size_t i = 0; i < _childNodes.size(); i++)
        _childNodes[i]->Redraw(shouldForceDirty, shouldUpdateDepth);
}

// Both walks go over a copy: a node that comes or goes may add and remove others.
void FContainer::HandleAddedToStage() {
    // Remembered from before the handlers run: if one of them turns sorting on while the container
    // is on stage, `SetShouldSortByZ` connects the signal itself, and connecting here as well
    // would double it.
    const bool shouldSort = _shouldSortByZ;
    FNode::HandleAddedToStage();
    for (FNode* child : std::vector(_childNodes)) {
        // An earlier child's handler may have moved this one or taken the container off the stage.
        if (isOnStage() && child->_container == this)
            PutOnStage(child);
    }
    if (shouldSort && _shouldSortByZ && isOnStage())
        Vexlo::instance->SignalAfterUpdate.Connect(this, &FContainer::SortByZ);
}

void FContainer::HandleRemovedFromStage() {
    if (_shouldSortByZ)
        Vexlo::instance->SignalAfterUpdate.Disconnect(this, &FContainer::SortByZ);
    FNode::HandleRemovedFromStage();
    for (FNode* child : std::vector(_childNodes)) {
        if (!isOnStage() && child->_container == this)
            TakeOffStage(child);
    }
}

void FContainer::PutOnStage(FNode* child) {
    if (child->_isOnStage)
        return;
    // The stage is set first so that the handlers can use it.
    child->_stage = stage();
    child->HandleAddedToStage();
}

void FContainer::TakeOffStage(FNode* child) {
    if (!child->_isOnStage)
        return;
    // The stage is told while the child still points to it.
    child->_stage->HandleFacetsChanged();
    child->HandleRemovedFromStage();
    // A handler may have put the child back on a stage, and then the pointer must stay.
    if (!child->_isOnStage)
        child->_stage = nullptr;
}

void FContainer::SortChildren(bool (*isBehind)(const FNode*, const FNode*)) {
    // A container that left its stage earlier in the same raise is still called.
    if (InsertionSort(_childNodes, isBehind) && isOnStage())
        stage()->HandleFacetsChanged();
}

void FContainer::SortByZ() {
    SortChildren([](const FNode* a, const FNode* b) { return a->sortZ() < b->sortZ(); });
}
