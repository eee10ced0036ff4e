#pragma once

#include "framework/scene/FContainer.h"

class CoinsPerMin;
class GroovaBall;
class GroovaTimer;

/// The top of the park: the earnings, the card feed, and during a party its timer and mirror ball. Its origin is the
/// middle of its top edge.
class VivarHeader final : public FContainer {
public:
    VivarHeader();

    /// Holds the card feed, and makes room for the party's timer.
    const Ref<FContainer> cardContainer;
    /// Null between parties.
    Ref<GroovaBall> groovaBall;

private:
    void Update();
    void ShowParty();
    void HideParty();

    Ref<GroovaTimer> _groovaTimer;
    Ref<CoinsPerMin> _coinsPerMin;
};
