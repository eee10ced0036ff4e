#pragma once

class PenData;

/// Finishing a pen's construction for premium currency.
namespace Hurrying {

/// From this price on the player is asked first.
inline constexpr int LEAST_COST_TO_CONFIRM = 10;

/// False once the pen is built or has been paid for.
bool IsPossible(const PenData& pen);
int GetCost(const PenData& pen);
bool IsAffordable(const PenData& pen);
/// Charges the present price, if hurrying is still possible and affordable. Tells whether it did.
bool Buy(PenData& pen);

} // namespace Hurrying
