#pragma once

#include "framework/extras/host/HostRenderer.h"
#include "framework/scene/FNode.h"

/// Puts a host object into the drawing order, as a layer of its own, and moves it with the node.
class FHostObjectNode : public FNode, private FRenderableLayerInterface {
public:
    FHostObjectNode(HostObject* hostObject, bool shouldLinkPosition, bool shouldLinkRotation, bool shouldLinkScale);

    HostObject* hostObject() const { return _hostObject; }

    void Redraw(bool shouldForceDirty, bool shouldUpdateDepth) override;

protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

private:
    void Update(int depth) override;
    void AppendDrawCalls(std::vector<platform::DrawCall>& calls, const platform::Transform& transform) const override;

    Ref<HostObject> _hostObject;
    bool _shouldLinkPosition;
    bool _shouldLinkRotation;
    bool _shouldLinkScale;
};
