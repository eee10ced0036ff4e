#pragma once

class FNode;

/// Sees to it that no button at or below a node fires again, not even for a finger that is already down. The handlers
/// of a tap under way still run. The buttons go on catching touches, which would otherwise reach what lies behind.
void DisconnectButtons(FNode* root);
