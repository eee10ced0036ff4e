#pragma once

#include "framework/extras/host/HostObject.h"

class FNode;

/// Moves a node, every frame, to where its host object is.
class FPNodeLink final : public HostComponent {
public:
    void Init(FNode* node, bool shouldLinkRotation);

    /// Goes by the object's place in its parent instead of in the world.
    bool shouldUseLocalPosition = false;

private:
    void HandleUpdate();

    Weak<FNode> _node;
    bool _shouldLinkRotation = false;
    bool _isLinked = false;
};
