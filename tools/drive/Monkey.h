#pragma once

#include <cstdint>

namespace drive {

class Driver;

/// Plays as a child would: mostly taps on buttons, with double taps, drags, the back key, pauses and clock jumps.
void PlayAtRandom(Driver& driver, long steps, std::uint64_t seed);

} // namespace drive
