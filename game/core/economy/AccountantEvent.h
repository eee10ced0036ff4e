#pragma once

class PenData;

/// Something that happened while the economy ran forward.
struct AccountantEvent {
    enum class Kind { GroovaEnded, PenBuildComplete, PenCoinsEarned, PenFellAsleep };

    bool operator==(const AccountantEvent&) const = default;

    Kind kind;
    PenData* penData = nullptr;
    int numCoins = 0;
};
