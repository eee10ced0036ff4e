#pragma once

#include "game/rescue/road/Car.h"

/// One row of traffic, with a pool of the cars that have left it. x runs from the screen's left edge.
class Lane {
public:
    const std::vector<Ref<Car>>& cars() const { return _cars; }

protected:
    /// Its owner also owns the container and the looks.
    Lane(float posY, FContainer* container, const CarLooks& looks)
        : _posY(posY), _container(container), _looks(&looks) {}

    Car* CreateCar(float x, float speed);
    /// Moves the cars, and pools those that have left the screen.
    void AdvanceCars(float roadSpeed, float steps);

    float _posY;

private:
    FContainer* _container;
    const CarLooks* _looks;
    std::vector<Ref<Car>> _cars;
    std::vector<Ref<Car>> _deadCars;
};

/// A lane of slower cars for the bus to overtake.
class LiveLane final : public Lane {
public:
    LiveLane(int index, FContainer* container, const CarLooks& looks);

    void Start();
    /// An open lane makes no new cars.
    void Advance(float roadSpeed, float steps, bool isOpen);
    /// Stops a car and the queue behind it.
    void HandleCarExplode(const Car* car);
    /// From now on traffic comes from behind, unless the wreck is in its way.
    void HandleGameOver(float wreckY);

private:
    void CountDownToNextCar();

    float _timeUntilCreate = 0;
    float _timeUntilNextCar = 0;
    bool _shouldMakeCars = false;
    bool _isGameOver = false;
};

/// A lane of oncoming cars beyond the median. It is only scenery.
class WrongLane final : public Lane {
public:
    WrongLane(int index, FContainer* container, const CarLooks& looks);

    void Advance(float roadSpeed, float steps);

private:
    float _speedMultiplier;
};
