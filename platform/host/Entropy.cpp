/*
 * Draws seeds from the system, or steps a stored state through a freshly seeded generator.
 */
#include "platform/host/Entropy.h"

#include <random>

namespace platform {

std::uint64_t Entropy::NextSeed() {
    if (_isRepeatable)
        return _state = std::mt19937_64(_state)();
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace platform
