/*
 * Runs the rows of traffic and reuses their cars. A lane takes a car from its pool or makes one,
 * moves it on each step, and pools it again once it is out of bounds. Live lanes time new cars
 * with two countdowns and react to a crash and to the end of the game. Oncoming lanes roll dice on
 * each step instead.
 */
#include "game/rescue/road/Lanes.h"

#include "framework/qv/QVListExtensions.h"
#include "framework/qv/QVRandom.h"
#include "game/core/BusConfig.h"
#include "platform/FrameClock.h"

using namespace BusConfig;

namespace {

/// How far beyond an edge cars appear.
constexpr float MARGIN = 20;

float DrawOncomingSpeed() {
    return QVRandom::Range(-0.7f, -0.5f) * 1.2f;
}

} // namespace

Car* Lane::CreateCar(float x, float speed) {
    Car* car = _cars.emplace_back(_deadCars.empty() ? Make<Car>() : Pop(_deadCars).get());
    car->Setup(_looks->GetRandomCarElement(), speed);
    car->SetPosition(x, _posY);
    _container->AddChild(car);
    return car;
}

void Lane::AdvanceCars(float roadSpeed, float steps) {
    for (Car* car : _cars) {
        car->Advance(roadSpeed, steps);
        // The right bound lies 10 beyond the point where cars appear, so a new one has room to
        // drift right.
        if (car->x() < -MARGIN || car->x() > WIDTH + MARGIN + 10) {
            car->RemoveFromContainer();
            _deadCars.emplace_back(car);
        }
    }
    // A car without a container was pooled just now. Erasing inside the loop would break its
    // iteration.
    std::erase_if(_cars, [](const Car* car) { return !car->container(); });
}

LiveLane::LiveLane(int index, FContainer* container, const CarLooks& looks)
    : Lane(LiveLaneY(index), container, looks) {}

void LiveLane::Start() {
    _shouldMakeCars = true;
    _timeUntilCreate = QVRandom::Range(0.0f, 2.0f);
}

void LiveLane::Advance(float roadSpeed, float steps, bool isOpen) {
    if (_shouldMakeCars && !isOpen)
        CountDownToNextCar();
    AdvanceCars(roadSpeed, steps);
}

void LiveLane::CountDownToNextCar() {
    const float deltaTime = platform::FrameClock::Get().deltaTime();
    // The second timer runs only once the first is below 0. It starts at 0, so the first car comes
    // on that same frame.
    if ((_timeUntilCreate -= deltaTime) >= 0 || (_timeUntilNextCar -= deltaTime) >= 0)
        return;
    _timeUntilNextCar = _isGameOver ? QVRandom::Range(1.2f, 2.0f) : QVRandom::Range(0.7f, 1.9f);
    CreateCar(_isGameOver ? -MARGIN : WIDTH + MARGIN, QVRandom::Range(0.9f, 1.05f) * 0.9f);
}

void LiveLane::HandleCarExplode(const Car* car) {
    for (Car* other : cars()) {
        if (other->x() <= car->x())
            other->Explode();
    }
    _timeUntilNextCar = 2;
}

void LiveLane::HandleGameOver(float wreckY) {
    _isGameOver = true;
    _shouldMakeCars = std::abs(_posY - wreckY) > LANE_HEIGHT;
}

// Indexes 0, 1 and 2 give multipliers of 1.5, 1 and 0.8, which is the floor.
WrongLane::WrongLane(int index, FContainer* container, const CarLooks& looks)
    : Lane(WrongLaneY(index), container, looks),
      _speedMultiplier(std::max(0.8f, 1.5f - 0.5f * static_cast<float>(index))) {
    const float speed = DrawOncomingSpeed();
    CreateCar(QVRandom::Range(0.0f, WIDTH), speed);
}

void WrongLane::Advance(float roadSpeed, float steps) {
    // At most two cars share the lane, and the second waits until the first has crossed 30% of the
    // width.
    const bool hasRoomForSecond = cars().size() == 1 && cars().front()->x() < 0.7f * WIDTH;
    if (cars().empty() ? QVRandom::Bool(0.6f) : hasRoomForSecond && QVRandom::Bool(0.1f))
        CreateCar(WIDTH + MARGIN, DrawOncomingSpeed() * _speedMultiplier);
    AdvanceCars(roadSpeed, steps);
}
