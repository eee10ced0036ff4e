#pragma once

#include "game/park/lots/EnclosedLot.h"
#include "game/park/lots/Footer.h"

class DualLabel;

/// The park's right end: bare ground for the next habitat, where the walkway breaks off.
class EmptyLot final : public EnclosedLot {
public:
    explicit EmptyLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void UpdateMode(float duration) override;

    void AddBrokenWalkway();
    void AddBrokenFence();
    void AddBuildingMaterials();
    void AddCones();
    void AddCredits();

    Ref<DualLabel> _creditsLabel;
};

/// Sends the player off for more animals.
class EmptyLotFooter final : public Footer {
public:
    EmptyLotFooter();
};

using EmptyLotData = PlainLotData<LotKind::End, EmptyLot, EmptyLotFooter>;
