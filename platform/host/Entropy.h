#pragma once

#include "platform/Service.h"

#include <cstdint>

namespace platform {

/// Where random generators get their seeds.
class Entropy final : public Service<Entropy> {
public:
    /// Seeds come from the system and cannot be foreseen.
    Entropy() = default;
    /// Seeds follow from this one, the same in every run.
    explicit Entropy(std::uint64_t seed) : _isRepeatable(true), _state(seed) {}

    /// Another value with each call.
    std::uint64_t NextSeed();

private:
    bool _isRepeatable = false;
    std::uint64_t _state = 0;
};

} // namespace platform
