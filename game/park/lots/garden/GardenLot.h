#pragma once

#include "game/park/lots/EnclosedLot.h"

class AnimalData;
class RegionData;

/// A lawn with a place for the statue of each of a region's animals. Visitors walk the paths between the gardens.
class GardenLot final : public EnclosedLot {
public:
    GardenLot(const RegionData* region, int index);

    std::string GetVisitorSaying() const override;

private:
    void AddGround(bool hasRightPath);
    void AddPathFurniture(const CollidableData& bench, float benchX, float lampX);
    void AddTrees();
    void AddStatues(const RegionData* region);
    void AddStatue(const AnimalData* animal, float x, float y, bool shouldFaceRight);
    void AddDirtPile(float x, float y);
};
