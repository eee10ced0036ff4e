#pragma once

#include "framework/core/Object.h"
#include "game/core/economy/AccountantEvent.h"

#include <cstdint>
#include <span>
#include <vector>

struct TickTimer;

/// Runs the party's timer and the pens' timers forward, exactly. Time is cut into steps at every expiry, so that all
/// rates are constant within a step; each step truncates to whole billionths of a coin.
std::vector<AccountantEvent> SimulatePark(TickTimer& party, std::span<const Ref<PenData>> pens, std::int64_t ticks);

inline constexpr std::int64_t BILCOINS_PER_COIN = 1'000'000'000;

/// The billionths of a coin that an awake pen will have after `ticks`, those it has now included.
std::int64_t BilcoinsAfter(const PenData& pen, std::int64_t ticks, bool isGroova);

/// A pen's awake time starts to run out only when both the party and its construction are over.
std::int64_t TicksUntilAsleep(const PenData& pen, const TickTimer& party);
