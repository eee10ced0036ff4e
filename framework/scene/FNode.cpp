/*
 * Computes where nodes stand, both for drawing and for converting points. A redraw caches each
 * node's matrix and alpha from its container's cached ones, so containers must be redrawn before
 * their children. Conversions instead multiply the current matrices up the tree, so they see
 * changes made since the last redraw. Reordering and leaving are passed to the container, which
 * owns the list.
 */
#include "framework/scene/FNode.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouch.h"
#include "framework/scene/FStage.h"
#include "platform/Input.h"
#include "platform/Log.h"

#include <numbers>

namespace {

// Scales, then rotates, then moves. The sign turns clockwise degrees into the matrix's radians: 90
// becomes -pi/2.
FMatrix TransformOf(Vector2 position, float scaleX, float scaleY, float clockwiseDegrees) {
    FMatrix matrix;
    matrix.SetScaleThenRotate(position.x, position.y, scaleX, scaleY,
                              clockwiseDegrees * (-std::numbers::pi_v<float> / 180));
    return matrix;
}

} // namespace

FNode::FNode() = default;
FNode::~FNode() = default;

bool FNode::IsAncestryVisible() const {
    // A hidden ancestor at any level hides the node; a node without a container answers for itself
    // alone.
    return _isVisible && (!_container || _container->IsAncestryVisible());
}

void FNode::Redraw(bool shouldForceDirty, bool shouldUpdateDepth) {
    UpdateDepthMatrixAlpha(shouldForceDirty, shouldUpdateDepth);
}

bool FNode::UpdateDepthMatrixAlpha(bool shouldForceDirty, bool shouldUpdateDepth) {
    // Numbered before the early return, because a clean node still needs its new place in the
    // order.
    if (shouldUpdateDepth)
        _depth = _stage->nextNodeDepth++;
    if (!shouldForceDirty && !_isMatrixDirty && !_isAlphaDirty)
        return false;
    // Reads the container's cached values, so a node that gets here must have a container that is
    // already up to date.
    _concatenatedMatrix = LocalMatrix().Then(_container->_concatenatedMatrix);
    _concatenatedAlpha = _alpha * _container->_concatenatedAlpha;
    _isMatrixDirty = _isAlphaDirty = false;
    return true;
}

FMatrix FNode::LocalMatrix() const {
    // Zero scale collapses the node and, through the concatenated matrix, everything below it.
    const float visibleScale = _isVisible ? 1.0f : 0.0f;
    return TransformOf({_x, _y}, _scaleX * visibleScale, _scaleY * visibleScale, _rotation);
}

FMatrix FNode::CurrentConcatenatedMatrix() const {
    if (!_container)
        return matrix();
    // Off stage the chain is broken, and the place where the parent was last drawn is the best there is.
    return matrix().Then(_isOnStage ? _container->CurrentConcatenatedMatrix() : _container->_concatenatedMatrix);
}

FMatrix FNode::inverseConcatenatedMatrix() const {
    return CurrentConcatenatedMatrix().Inverse();
}

FMatrix FNode::screenConcatenatedMatrix() const {
    // The flag is set by the first conversion, on stage or not, so the warning appears at most
    // once per node and only if that first conversion happens off stage.
    if (!std::exchange(_hasBeenConverted, true) && !_isOnStage) {
        platform::LogLine("Vexlo: Warning! You're probably trying to use GlobalToLocal/LocalToLocal with an object "
                          "that isn't currently part of the display list");
    }
    // The stage's own transform is added last, taking the stage's space to that of touches.
    return _stage ? CurrentConcatenatedMatrix().Then(_stage->LocalMatrix()) : CurrentConcatenatedMatrix();
}

void FNode::RemoveFromContainer() {
    if (_container)
        _container->RemoveChild(this);
}

void FNode::MoveToFront() {
    // Adding to the same container only moves the node within the list, so it never leaves the
    // stage.
    if (_container)
        _container->AddChild(this);
}

void FNode::MoveToBack() {
    if (_container)
        _container->AddChildAtBack(this);
}

void FNode::MoveInFrontOfOtherNode(FNode* other) {
    // The index counts the list with this node still in it. In A B C, moving A in front of B asks
    // for index 2 and gives B A C.
    if (_container && _container == other->_container)
        _container->AddChildAtIndex(this, _container->GetChildIndex(other) + 1);
}

void FNode::MoveBehindOtherNode(FNode* other) {
    if (_container && _container == other->_container)
        _container->AddChildAtIndex(this, _container->GetChildIndex(other));
}

void FNode::HandleAddedToContainer(FContainer* container) {
    if (_container == container)
        return;
    // The old container clears `_container` as it lets go, so the new one is assigned afterwards.
    RemoveFromContainer();
    _container = container;
    // The cached matrix was built on the former parent.
    _isMatrixDirty = true;
}

void FNode::HandleRemovedFromContainer() {
    _container = nullptr;
}

Vector2 FNode::LocalToGlobal(Vector2 local) const {
    return screenConcatenatedMatrix().GetNewTransformedVector(local);
}

Vector2 FNode::GlobalToLocal(Vector2 global) const {
    return screenInverseConcatenatedMatrix().GetNewTransformedVector(global);
}

Vector2 FNode::LocalToStage(Vector2 local) const {
    return CurrentConcatenatedMatrix().GetNewTransformedVector(local);
}

Vector2 FNode::StageToLocal(Vector2 onStage) const {
    return inverseConcatenatedMatrix().GetNewTransformedVector(onStage);
}

Vector2 FNode::LocalToScreen(Vector2 local) const {
    return Vexlo::screen->PointsToPixels(LocalToGlobal(local));
}

Vector2 FNode::ScreenToLocal(Vector2 pixels) const {
    return GlobalToLocal(Vexlo::screen->PixelsToPoints(pixels));
}

Vector2 FNode::GetLocalMousePosition() const {
    const auto& pointer = platform::Input::Get().pointer;
    return ScreenToLocal({pointer.x, pointer.y});
}

Vector2 FNode::GetLocalTouchPosition(const FTouch& touch) const {
    return GlobalToLocal(touch.position);
}

Vector2 FNode::GetPositionRelativeToAncestor(const FNode* ancestor) const {
    Vector2 sum = GetPosition();
    // The ancestor's own position is left out. If it is null or not above this node, the sum runs
    // up to the root.
    for (const FNode* parent = _container; parent && parent != ancestor; parent = parent->_container)
        sum += parent->GetPosition();
    return sum;
}

void FNode::RotateAroundPointRelative(Vector2 localPoint, float relativeDegrees) {
    RotateAroundPointAbsolute(localPoint, _rotation + relativeDegrees);
}

void FNode::RotateAroundPointAbsolute(Vector2 localPoint, float absoluteDegrees) {
    // Finds where the point lies in the parent's space before the rotation changes.
    const Vector2 pivot = TransformOf(GetPosition(), _scaleX, _scaleY, _rotation).GetNewTransformedVector(localPoint);
    SetRotation(absoluteDegrees);
    // Places the origin so that the point falls on the pivot again. Turning a node at (0, 0) from
    // 0 to 90 degrees about (10, 0) keeps the pivot at (10, 0) and moves the node to (10, 10).
    SetPosition(TransformOf(pivot, _scaleX, _scaleY, _rotation).GetNewTransformedVector(-localPoint));
}

void FNode::ScaleAroundPointRelative(Vector2 localPoint, float relativeScaleX, float relativeScaleY) {
    // The factors multiply the current scale, so 1 leaves an axis as it is.
    ScaleAroundPointAbsolute(localPoint, _scaleX * relativeScaleX, _scaleY * relativeScaleY);
}

void FNode::ScaleAroundPointAbsolute(Vector2 localPoint, float absoluteScaleX, float absoluteScaleY) {
    // The pivot has to be taken with the old scale. Going from scale 1 to 3 about (10, 0) with the
    // node at (0, 0), the pivot is (10, 0) and the node ends at (-20, 0), since -20 + 3 * 10 = 10.
    const Vector2 pivot = TransformOf(GetPosition(), _scaleX, _scaleY, _rotation).GetNewTransformedVector(localPoint);
    SetScaleX(absoluteScaleX);
    SetScaleY(absoluteScaleY);
    SetPosition(TransformOf(pivot, _scaleX, _scaleY, _rotation).GetNewTransformedVector(-localPoint));
}
