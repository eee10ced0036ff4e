#pragma once

#include "game/park/lots/Footer.h"
#include "game/park/lots/Lot.h"

class CarPark;
struct Tier;

/// The park's left end: a plaza round the office, which grows with the park, and a car park.
class AdminLot final : public Lot {
public:
    explicit AdminLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void HandleUpdate() override;
    void UpdateMode(float duration) override;

    void AddRightSide();
    void AddBuilding();
    void AddTrees(bool isGardenToTheRight);
    void AddBoundaries();

    Ref<CarPark> _carPark;
    Ref<CollidableEntity> _building;
    const Tier* _shownTier = nullptr;
};

/// Leads to the newspaper's reviews and to the statistics.
class AdminLotFooter final : public Footer {
public:
    AdminLotFooter();
};

using AdminLotData = PlainLotData<LotKind::Office, AdminLot, AdminLotFooter>;
