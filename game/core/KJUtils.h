#pragma once

#include "framework/math/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>

class FNode;

/// Helpers that many screens share.
struct KJUtils {
    /// "1234567" and 1234567 give "1,234,567".
    static std::string Commafy(std::string_view digits);
    static std::string Commafy(std::int64_t amount);
    /// "59s", "1h 2m", "1d 6h"; only the first unit without `shouldIncludeSubTime`.
    static std::string FormatTime(std::int64_t seconds, bool shouldIncludeSubTime);
    /// The English word for 0 to 20, else "unknown".
    static std::string_view GetNameForInt(int number);

    /// The price of skipping a wait: at least 1.
    static int GetGlimCostForTicks(std::int64_t ticks);
    static int GetGlimCostForSeconds(int seconds);

    /// Alerts that lead to the store.
    static void ShowNeedsGlim();
    static void ShowNeedsCoins();
    static void ShowNeedsSpaceCoins();
    static void ShowStore();
    /// The protected-mode alert. It replaces any popup of the top layer.
    static void ShowDisabledForToddler();

    /// Each asks whether to return to the park.
    static void ShowQuitRescue();
    static void ShowQuitFunkyBus();

    /// The nearest node that is, or holds, both. Null when there is none.
    static const FNode* FindCommonParent(const FNode* nodeA, const FNode* nodeB);
    /// From B to A, adding up positions and ignoring scales and rotations.
    static Vector2 GetGlobalOffset(const FNode* nodeA, const FNode* nodeB);
};
