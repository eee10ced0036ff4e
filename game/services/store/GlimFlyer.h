#pragma once

#include "framework/scene/FContainer.h"

class PiggyMiniView;

/// Carries glim into the piggy bank, which is at its origin. Coins that are still on their way when it leaves the stage
/// arrive at that moment.
class GlimFlyer final : public FContainer {
public:
    explicit GlimFlyer(PiggyMiniView* piggyView);

    /// Sends one coin from a node. The coins start one after another, by animal and within the animal.
    void CreateGlim(FNode* source, float delay, int animalIndex, int innerIndex);

private:
    Weak<PiggyMiniView> _piggyView;
};
