#pragma once

#include "game/park/lots/EnclosedLot.h"

class AnimalEntity;
class HatData;
class PenBall;
class SceneryLotData;
struct RegionTheme;

/// What a running incident changes about the animals of one pen.
struct PenMishap {
    /// So many of its own animals have run away.
    int missingCount = 0;
    /// One entry for each animal of another pen that hides here.
    std::vector<const AnimalData*> strays;
    const HatData* lostHat = nullptr;
};

/// The habitat of one pen. Its ground is saved; whatever moves on it is placed anew each time the lot is built.
class PenLot final : public EnclosedLot {
public:
    PenLot(PenData* penData, int index, const PenMishap& mishap = {});

    /// Adds an animal without hat or ball, at least `padding` from the lot's edges, even where there is no room.
    AnimalEntity* AddAnimal(const AnimalData* animalData, float padding);
    /// Dresses the animals from the pen's hats again. Those that belong to an incident stay as they are.
    void UpdateHats();
    /// Rebuilds the whole strip, so this lot is dead afterwards.
    void UpdateDecor();

    PenMode penMode() const override;
    bool IsPenAsleep() const override { return penMode() == PenMode::Sleeping; }
    std::string GetVisitorSaying() const override;

    /// A crowded pen shows fewer than it holds.
    std::span<const Ref<AnimalEntity>> animals() const { return _animals; }

    const Ref<PenData> penData;

private:
    // The parts that stand still, in PenLotScenery.cpp.
    void AddGround(const SceneryLotData& layout);
    void AddWalls();
    /// These two add what they cover to `taken`, where no obstacle will be put.
    void AddTrophy(std::vector<QVRect>& taken);
    void AddDecorations(std::vector<QVRect>& taken);
    void AddObstacles(const SceneryLotData& layout, const std::vector<QVRect>& taken);
    void AddWalkwayFurniture();
    const RegionTheme& theme() const;

    void CreateAnimals(const PenMishap& mishap);
    AnimalEntity* SpawnAnimal(const AnimalData* animalData, Vector2 position);
    void CreateToy();

    void HandleUpdate() override;
    void UpdateMode(float duration) override;

    std::vector<Ref<AnimalEntity>> _animals;
    Ref<FRepeatMeshSprite> _walkway;
    Ref<FRepeatMeshSprite> _fence;
    PenMode _shownMode = PenMode::None;
};
