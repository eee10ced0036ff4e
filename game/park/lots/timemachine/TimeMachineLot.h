#pragma once

#include "game/park/lots/EnclosedLot.h"
#include "game/park/lots/timemachine/TimeMachineLotFooter.h"

/// The time machine, which gains a part with each region that is ready for a rewind. After the last rewind a trophy
/// stands in its place, and little mirror balls take over from the workers.
class TimeMachineLot final : public EnclosedLot {
public:
    explicit TimeMachineLot(int index);

    std::string GetVisitorSaying() const override;

private:
    void HandleUpdate() override;

    void AddGround();
    void AddOrnaments();
    void AddMachine(int numReadyRegions);
    void AddTrophy();
    void AddTinyGroovaBalls();
    /// Four pairs: one on each side of the hole, one before it and one behind it.
    void AddLights(float sideY, float frontY, float backY);
    /// A part that glows, and so keeps its colours at a party. The offset is from the middle of the hole.
    FSprite* AddGlowingPart(FContainer* layer, std::string_view elementName, Vector2 offset);

    Vector2 _holeCenter;
    std::vector<Ref<HoppingEntity>> _groovaBalls;
};

using TimeMachineLotData = PlainLotData<LotKind::TimeMachine, TimeMachineLot, TimeMachineLotFooter>;
