#pragma once

#include "game/rescue/road/Lanes.h"

class BusScoreboard;
class BusStartScreen;
class LiveBus;
class RoadScenery;

/// The road game: tap to keep a falling bus between the cars it overtakes. Its origin is the middle of the live road.
class BusGame final : public FContainer {
public:
    enum class SelectedMode { None, Normal, Funky };

    /// Carries the choice of bus over to the next drive. The office clears it on the way in.
    static inline SelectedMode selectedMode = SelectedMode::None;

    /// Coins for each car passed: from 1 in a new park to 10 in one with every kind of animal.
    static int PayoutMultiplier(int penCount, int animalKindCount);

    BusGame();

    bool isDriving() const { return _phase == Phase::Driving; }
    bool isFunky() const;
    int score() const { return _score; }
    const LiveBus& liveBus() const { return *_liveBus; }
    const std::vector<LiveLane>& lanes() const { return _lanes; }

private:
    enum class Phase { Choosing, Ready, Driving, Crashed };

    void AddRoad();
    void AddTapArea();
    void AddStartScreen();

    void ChooseFunky(bool isFunky);
    void GetReady(bool isFunky);
    void HandleTap();
    void StartGame();

    void Advance();
    void AdvanceTraffic(float steps);
    void CountPassedCars();
    void HandleCarPassed();
    void CheckForCrash();
    void Explode(Vector2 crashPoint);
    void DoGameOver();
    void PayOut() const;
    int& BestScore() const;

    CarLooks _carLooks;
    Ref<FContainer> _liveContainer;
    Ref<RoadScenery> _scenery;
    std::vector<LiveLane> _lanes;
    std::vector<WrongLane> _wrongLanes;
    Ref<LiveBus> _liveBus;
    Ref<BusScoreboard> _scoreboard;
    Ref<BusStartScreen> _startScreen;

    Phase _phase = Phase::Choosing;
    /// This lane and the one below it get no new cars, so that there is always a way through.
    int _openLaneIndex = 0;
    float _timeUntilOpenLaneChange = 0;
    int _score = 0;
    bool _hasBeatenScoreThisGame = false;
};
