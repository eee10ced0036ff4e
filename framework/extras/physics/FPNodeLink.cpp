/*
 * Copies a host object's position, and its rotation if asked, to a node on every update signal,
 * converting metres to points and flipping the sense of rotation.
 */
#include "framework/extras/physics/FPNodeLink.h"

#include "framework/core/Vexlo.h"
#include "framework/extras/physics/FPUtils.h"
#include "framework/scene/FNode.h"
#include "platform/Log.h"

void FPNodeLink::Init(FNode* node, bool shouldLinkRotation) {
    _node = node;
    _shouldLinkRotation = shouldLinkRotation;
    // Connects once, however often Init is called to change the node.
    if (!std::exchange(_isLinked, true))
        Vexlo::instance->SignalUpdate.Connect(this, &FPNodeLink::HandleUpdate);
    // Places the node now instead of at the next update.
    HandleUpdate();
}

void FPNodeLink::HandleUpdate() {
    const HostObject* object = hostObject();
    if (!object)
        return;
    if (!_node) {
        platform::Log("FPNodeLink: '{}' has no node to move", object->name);
        Vexlo::instance->SignalUpdate.Disconnect(this, &FPNodeLink::HandleUpdate);
        // Lets a later Init connect again.
        _isLinked = false;
        return;
    }
    _node->SetPosition(FPUtils::MetersToPoints(shouldUseLocalPosition ? object->localPosition : object->position()));
    if (_shouldLinkRotation)
        _node->SetRotation(-(shouldUseLocalPosition ? object->localRotation : object->rotation()));
}
