#pragma once

#include "framework/qv/QVBoxed.h"
#include "game/ui/effects/HomingSprite.h"

/// A coin on its way to a readout, which credits the player when it lands.
class FlyCoin final : public HomingSprite {
public:
    /// What the coins of one burst have in common.
    struct Burst {
        bool isGlim = false;
        int coinValue = 1;
        /// The ledger entry that the coins are booked under.
        std::string source;
        /// The coins landed so far, counted by each as it lands.
        BoxedInt numCompleted;
    };

    FlyCoin(Vector2 goalPos, std::shared_ptr<Burst> burst);

    /// Pays the coin's value, once.
    void Credit();

private:
    void HandleUpdate();
    void Land();

    std::shared_ptr<Burst> _burst;
    bool _isCredited = false;
};
