#pragma once

#include "game/park/lots/EnclosedLot.h"

class KJRandom;

/// Stands in for a habitat while its pen is being built, and then makes way for it.
class ConstructionLot final : public EnclosedLot {
public:
    ConstructionLot(PenData* penData, int index);

    std::string GetVisitorSaying() const override;

private:
    void AddMachines(KJRandom& random);
    void AddToiletsAndSign(KJRandom& random);
    void AddCones(KJRandom& random);
    void HandleUpdate() override;

    Ref<PenData> _penData;
};
