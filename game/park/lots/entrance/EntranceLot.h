#pragma once

#include "game/park/lots/Lot.h"
#include "game/park/lots/entrance/EntranceLotFooter.h"

class ToyStandEntity;

/// The park's front gate: a plaza with an arch and a fountain, all of it open to visitors.
class EntranceLot final : public Lot {
public:
    explicit EntranceLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void HandleUpdate() override { UpdateToyStand(); }

    void AddGround();
    void AddWalls();
    void AddUpperPlaza();
    void AddLowerPlaza();
    void UpdateToyStand();

    Ref<ToyStandEntity> _toyStand;
};

using EntranceLotData = PlainLotData<LotKind::Entrance, EntranceLot, EntranceLotFooter>;
