/*
 * Runs one drive of the road game, from the start screen to the payout. _phase steers it: Choosing
 * waits for a bus to be picked, Ready for the first tap, Driving runs the scoring and crash
 * checks, and Crashed ends the drive. Advance is called on each update and moves the traffic in
 * all phases, but the bus only until the crash. HandleTap starts the drive and makes the bus flap.
 * Explode is the one way into the end of the game, where the score is submitted and paid out.
 */
#include "game/rescue/road/BusGame.h"

#include "framework/buttons/FButton.h"
#include "framework/qv/QVRandom.h"
#include "framework/scene/FSortYContainer.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/BusConfig.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/CoinType.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/rescue/road/BusGameOverCard.h"
#include "game/rescue/road/BusScoreboard.h"
#include "game/rescue/road/BusStartScreen.h"
#include "game/rescue/road/LiveBus.h"
#include "game/rescue/road/RoadScenery.h"
#include "game/rescue/road/Shaker.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

using namespace BusConfig;

// The result is rounded down: 25 pens of 100 kinds give 1 + 9 * 0.25 = 3.25, so 3, and 99 of 100
// still give 9. The clamp keeps it at 10 if there are more pens than kinds. animalKindCount is the
// divisor and must be above zero.
int BusGame::PayoutMultiplier(int penCount, int animalKindCount) {
    const float share = std::clamp(static_cast<float>(penCount) / static_cast<float>(animalKindCount), 0.0f, 1.0f);
    return static_cast<int>(1 + 9 * share);
}

// The order matters: AddRoad makes the container that the bus is placed in, and AddStartScreen
// asks the bus whether it is funky.
BusGame::BusGame() {
    AddRoad();
    AddTapArea();
    const bool canBeFunky = Core::playerData->hasBeenFunky || Core::vivarData->CheckIfFunky();
    _liveBus = Place<LiveBus>(_liveContainer, {WIDTH / 2, 0}, canBeFunky);
    _scoreboard = Place<BusScoreboard>(this, {0, BOTTOM_HEIGHT / 2 - HEIGHT / 2 + 6});
    AddStartScreen();
    ListenForUpdate({this, &BusGame::Advance});
}

bool BusGame::isFunky() const {
    return _liveBus->isFunky();
}

void BusGame::AddRoad() {
    // Both containers start at the left edge of the road, so x runs from 0 to WIDTH inside them.
    // The scenery needs the live container to exist, so it is made later and then put at the back.
    FContainer* wrongCarContainer = Place<FSortYContainer>(this, {-WIDTH / 2, 0});
    _liveContainer = Place<FSortYContainer>(this, {-WIDTH / 2, 0});
    AddChildAtBack(_scenery = Make<RoadScenery>(_liveContainer));
    for (int i = 0; i < NUM_LANES; i++)
        _lanes.emplace_back(i, _liveContainer, _carLooks);
    for (int i = 0; i < NUM_WRONG_LANES; i++)
        _wrongLanes.emplace_back(i, wrongCarContainer, _carLooks);
}

void BusGame::AddTapArea() {
    auto* tapButton = Place<FButton>(this, {-WIDTH / 2, -HEIGHT / 2}, "Box");
    // Invisible, yet it still takes the presses for the whole road. It reacts to the press rather
    // than the release, so the bus flaps without a lag.
    tapButton->SetAlpha(0);
    tapButton->SetHitRect({3, 3, WIDTH - 6, HEIGHT - 6});
    tapButton->SignalPress.Connect(this, &BusGame::HandleTap);
}

void BusGame::AddStartScreen() {
    _startScreen = AddNew<BusStartScreen>();
    // The choice is offered once, until selectedMode is set. The phase stays Choosing meanwhile,
    // so taps on the road do nothing. Setting hasBeenFunky keeps the choice open for later drives,
    // even if CheckIfFunky no longer holds.
    if (isFunky() && selectedMode == SelectedMode::None) {
        Core::playerData->hasBeenFunky = true;
        _startScreen->OfferChoice({this, &BusGame::ChooseFunky});
    } else {
        GetReady(isFunky() && selectedMode == SelectedMode::Funky);
    }
}

void BusGame::ChooseFunky(bool isFunky) {
    FXPlayer::BusPickMode();
    selectedMode = isFunky ? SelectedMode::Funky : SelectedMode::Normal;
    GetReady(isFunky);
}

void BusGame::GetReady(bool isFunky) {
    _phase = Phase::Ready;
    _liveBus->SetFunky(isFunky);
    _startScreen->ShowReady(isFunky);
}

void BusGame::HandleTap() {
    if (_phase == Phase::Ready)
        StartGame();
    // Not an else: StartGame has just changed the phase, so the tap that starts the drive also
    // gives the first flap.
    if (_phase == Phase::Driving) {
        _liveBus->Flap();
        FXPlayer::BusFlap();
    }
}

void BusGame::StartGame() {
    _phase = Phase::Driving;
    FXPlayer::BusStart();
    _scoreboard->Show(_score, BestScore());
    _scoreboard->PopIn();
    _startScreen->FadeOut();
    for (LiveLane& lane : _lanes)
        lane.Start();
    Tweens::To(_liveBus, 3).x(BUS_LEFT_X);
}

void BusGame::Advance() {
    // Movement is measured in sixtieths of a second: a frame of 1/30 s counts as 2 steps.
    const float steps = platform::FrameClock::Get().smoothDeltaTime() * 60;
    AdvanceTraffic(steps);
    if (_phase == Phase::Driving) {
        // Passed cars are counted before the crash check, so a car passed in the very frame of the
        // crash still scores.
        CountPassedCars();
        _liveBus->Advance(steps);
        CheckForCrash();
    } else if (_phase != Phase::Crashed) {
        _liveBus->Idle();
    }
}

void BusGame::AdvanceTraffic(float steps) {
    // After a crash the view stands still, but the lanes go on advancing, so the other cars drive
    // on at their own speed.
    const float speed = _phase == Phase::Crashed ? 0 : SPEED;
    _scenery->Scroll(speed * steps);

    // The timer starts at 0, so the first frame that takes any time picks a lane. The index starts
    // at 1 because the lane below is kept open too: index 2 opens lanes 1 and 2.
    if ((_timeUntilOpenLaneChange -= platform::FrameClock::Get().deltaTime()) < 0) {
        _timeUntilOpenLaneChange = QVRandom::Range(1.1f, 1.6f);
        _openLaneIndex = QVRandom::Range(1, NUM_LANES);
    }
    for (int i = 0; i < NUM_LANES; i++)
        _lanes[i].Advance(speed, steps, i == _openLaneIndex || i + 1 == _openLaneIndex);
    for (WrongLane& lane : _wrongLanes)
        lane.Advance(speed, steps);
}

void BusGame::CountPassedCars() {
    for (const LiveLane& lane : _lanes) {
        for (Car* car : lane.cars()) {
            // The line is fixed near the bus's final x rather than following the bus as it slides
            // in. The passed flag keeps a car from scoring again on the next frame.
            if (!car->hasPassed() && car->x() < BUS_LEFT_X + 10) {
                car->MarkPassed();
                HandleCarPassed();
            }
        }
    }
}

void BusGame::HandleCarPassed() {
    _score++;
    // The stored best rises with each further car, but the celebration comes once per drive. With
    // a best of 7, the eighth car sets it off. With a best of 0 the very first car does, and then
    // without the sound.
    if (_score > BestScore()) {
        BestScore() = _score;
        if (!std::exchange(_hasBeatenScoreThisGame, true)) {
            _scoreboard->CelebrateRecord();
            if (_score > 1)
                FXPlayer::BusBeatHighscore();
        }
    }
    _scoreboard->Show(_score, BestScore());
    FXPlayer::BusPassCar(_score);
}

void BusGame::CheckForCrash() {
    const Vector2 bus = _liveBus->GetPosition();
    // The clamp changes y only when the bus has left the road. The bus is then put back on the
    // edge, so that it explodes there and not beyond it.
    if (const float onRoadY = std::clamp(bus.y, 1 - LIVE_ROAD_HEIGHT / 2, LIVE_ROAD_HEIGHT / 2); onRoadY != bus.y) {
        _liveBus->SetY(onRoadY);
        Explode(_liveBus->GetPosition());
        return;
    }
    for (LiveLane& lane : _lanes) {
        for (const Car* car : lane.cars()) {
            // Two boxes overlap when the centres are closer than half the hit size on both axes.
            // Returning after the first hit keeps the drive from ending twice in one frame.
            if (std::abs(car->x() - bus.x) < BUS_HIT_WIDTH / 2 && std::abs(car->y() - bus.y) < BUS_HIT_HEIGHT / 2) {
                lane.HandleCarExplode(car);
                Explode((bus + car->GetPosition()) / 2);
                return;
            }
        }
    }
}

void BusGame::Explode(Vector2 crashPoint) {
    _phase = Phase::Crashed;
    // Stops the three-second slide to BUS_LEFT_X, which would otherwise carry the wreck along
    // after an early crash.
    Tweens::Kill(_liveBus);
    Core::sectionEffectManager->ExplodeBus(Core::sectionEffectManager->OtherToLocal(_liveContainer, crashPoint));
    FXPlayer::BusExplode();
    _liveBus->StartSmoke(_liveBus->OtherToLocal(_liveContainer, crashPoint));
    Make<Shaker>(container());
    DoGameOver();
}

void BusGame::DoGameOver() {
    if (_hasBeatenScoreThisGame)
        FXPlayer::BusFinishWithHighscore();
    for (LiveLane& lane : _lanes)
        lane.HandleGameOver(_liveBus->y());
    AddNew<BusGameOverCard>();
    if (isFunky())
        LeaderboardManager::SubmitFunkyCarsPassed(_score);
    else
        LeaderboardManager::SubmitCarsPassed(_score);
    PayOut();
}

// With a multiplier of 3 and 12 cars passed, the burst is worth 36 coins.
void BusGame::PayOut() const {
    const int multiplier = PayoutMultiplier(static_cast<int>(Core::vivarData->penDatas.size()),
                                            static_cast<int>(Core::animalPedia->allAnimals.size()));
    const Vector2 start = Core::sectionEffectManager->OtherToLocal(_liveBus, {});
    Core::sectionEffectManager->ShowParticleBurst(start, 60, "Collectibles/TipCoin1", CoinType::Coin10->particleColors);
    Core::popupEffectManager->DoCoinBurst(start, multiplier * _score, "busScoreCoins");
}

// Returns a reference into the player data, so that assigning to it updates the record. The two
// buses have separate records, and isFunky picks between them.
int& BusGame::BestScore() const {
    return isFunky() ? Core::playerData->bestFunkyCarsPassed : Core::playerData->bestCarsPassed;
}
