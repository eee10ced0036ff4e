#pragma once

#include "framework/scene/FContainer.h"

/// Draws whatever stands lower on the screen in front.
class FSortYContainer : public FContainer {
public:
    FSortYContainer() {
        ListenForAfterUpdate(
            {this, [this] { SortChildren([](const FNode* a, const FNode* b) { return a->y() > b->y(); }); }});
    }
};
