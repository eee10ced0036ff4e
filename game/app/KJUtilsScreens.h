#pragma once

#include "framework/math/Vector2.h"
#include "game/core/KJUtils.h"

class FNode;

/// The helpers of `KJUtils` that show something, or work on nodes.
namespace KJUtils {

/// Alerts that lead to the store.
void ShowNeedsGlim();
void ShowNeedsCoins();
void ShowNeedsSpaceCoins();
void ShowStore();
/// The protected-mode alert. It replaces any popup of the top layer.
void ShowDisabledForToddler();

/// Each asks whether to return to the park.
void ShowQuitRescue();
void ShowQuitFunkyBus();

/// The nearest node that is, or holds, both. Null when there is none.
const FNode* FindCommonParent(const FNode* nodeA, const FNode* nodeB);
/// From B to A, adding up positions and ignoring scales and rotations.
Vector2 GetGlobalOffset(const FNode* nodeA, const FNode* nodeB);

} // namespace KJUtils
