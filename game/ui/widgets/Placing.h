#pragma once

#include "framework/scene/FContainer.h"

/// Makes a node at a position, in front of the container's other children:
///
///     auto* icon = Place<FSprite>(contentContainer, {-20, 8}, "UI/Misc/WakeUp");
template <typename Node, typename... Args>
Node* Place(FContainer* container, Vector2 position, Args&&... args) {
    Node* node = container->AddNew<Node>(std::forward<Args>(args)...);
    node->SetPosition(position);
    return node;
}
