#pragma once

#include <cstdint>

/// A countdown of the economy, in ticks of 100 ns. It runs while `ticksLeft` is above 0.
struct TickTimer {
    bool IsRunning() const { return ticksLeft > 0; }

    std::int64_t ticksLeft = 0;
};
