#pragma once

#include "game/park/entities/AnimalEntity.h"
#include "game/park/lots/EnclosedLot.h"
#include "game/park/lots/Footer.h"

/// The Space Pen, where animals wait in their helmets until a request sends for them.
class HoldingPenLot final : public EnclosedLot {
public:
    explicit HoldingPenLot(int index);

    /// Shows the animals that are held now, all in new places.
    void Refresh();
    std::string GetVisitorSaying() const override;

private:
    void AddBuildings();

    std::vector<Ref<AnimalEntity>> _animals;
};

/// Counts the waiting animals and the open requests, and leads to their list.
class HoldingPenLotFooter final : public Footer {
public:
    HoldingPenLotFooter();

private:
    void HandleUpdate() override;

    Ref<MultiDualLabel> _holdingLabel;
    Ref<SimpleButton> _questListButton;
    /// As last shown. The count of animals is renewed along with it.
    std::optional<std::size_t> _numQuests;
};

using HoldingPenLotData = PlainLotData<LotKind::HoldingPen, HoldingPenLot, HoldingPenLotFooter>;
