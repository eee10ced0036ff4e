#pragma once

#include "game/park/lots/EnclosedLot.h"
#include "game/park/lots/travel/AircraftEntity.h"
#include "game/park/lots/travel/Travel.h"

/// A lot where trips begin. On its pad stands the vehicle of the chosen destination.
class TravelLot : public EnclosedLot {
public:
    /// Both do nothing while the pad is empty.
    void FlyAircraftUp();
    void FlyAircraftDown();

protected:
    TravelLot(int index, Travel travel) : EnclosedLot(index), _travel(travel) {}

    void HandleUpdate() override;

    static float wallHeight() { return Config::LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT + 2; }
    /// Puts the vehicle there, without a sound.
    void SetPad(Vector2 padCenter);
    /// The lamp and the visitors of the walkway, and the workers. Call it after the props.
    void AddPeople(WorkerType workerType, const SayingPool& workerSayings);
    /// Offers a trip to the destination, if there is one.
    void AskToStartRescue() const;

private:
    void FollowDestination();
    /// The altitude at which a vehicle is out of sight.
    float ceiling() const { return Config::LOT_HEIGHT - _padCenter.y; }

    Travel _travel;
    Vector2 _padCenter;
    RegionData* _region = nullptr;
    Ref<AircraftEntity> _aircraftEntity;
};
