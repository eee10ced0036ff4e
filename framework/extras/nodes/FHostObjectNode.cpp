/*
 * Carries a node's placement and depth over to a host object. Redraw registers the node as a
 * renderable layer and writes the linked parts of its transform to the object. The renderer then
 * gets its queue number through Update and draws through AppendDrawCalls.
 */
#include "framework/extras/nodes/FHostObjectNode.h"

#include "framework/core/Vexlo.h"
#include "framework/extras/physics/FPUtils.h"
#include "framework/qv/QVMath.h"
#include "framework/render/FRenderer.h"
#include "framework/scene/FStage.h"

FHostObjectNode::FHostObjectNode(HostObject* hostObject, bool shouldLinkPosition, bool shouldLinkRotation,
                                 bool shouldLinkScale)
    : _hostObject(hostObject),
      _shouldLinkPosition(shouldLinkPosition),
      _shouldLinkRotation(shouldLinkRotation),
      _shouldLinkScale(shouldLinkScale) {}

void FHostObjectNode::Redraw(bool shouldForceDirty, bool shouldUpdateDepth) {
    FNode::Redraw(shouldForceDirty, shouldUpdateDepth);
    if (shouldUpdateDepth)
        stage()->renderer().AddRenderableLayer(this);

    // The node's concatenated placement goes into the object's local fields, so it is the world
    // placement only for an object without a parent.
    const FMatrix& placement = concatenatedMatrix();
    if (_shouldLinkPosition)
        _hostObject->localPosition = FPUtils::PointsToMeters({placement.tx, placement.ty});
    // Matrix angles are counter-clockwise like `localRotation`, so only the unit changes and not
    // the sign.
    if (_shouldLinkRotation)
        _hostObject->localRotation = placement.GetRotation() * QVMath::RTOD;
    if (_shouldLinkScale)
        _hostObject->localScale = {placement.GetScaleX(), placement.GetScaleY()};
}

void FHostObjectNode::HandleAddedToStage() {
    stage()->HandleFacetsChanged();
    FNode::HandleAddedToStage();
}

void FHostObjectNode::HandleRemovedFromStage() {
    stage()->renderer().RemoveRenderableLayer(this);
    FNode::HandleRemovedFromStage();
}

void FHostObjectNode::Update(int depth) {
    // Only the first HostRenderer on the object is numbered, the same one that AppendDrawCalls
    // uses. With a base of 100, depth 3 gives 103.
    if (auto* renderer = _hostObject->GetComponent<HostRenderer>())
        renderer->renderQueue = Vexlo::baseRenderQueueDepth + depth;
}

void FHostObjectNode::AppendDrawCalls(std::vector<platform::DrawCall>& calls,
                                      const platform::Transform& transform) const {
    // Visibility is asked at each draw, as the layer stays registered until the node leaves the
    // stage.
    if (const auto* renderer = _hostObject->GetComponent<HostRenderer>(); renderer && IsAncestryVisible())
        renderer->AppendDrawCalls(calls, transform);
}
