#include "game/park/entities/AnimalEntity.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/items/ItemData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/incidents/LostHatIncident.h"
#include "game/events/incidents/MissingAnimalIncident.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"
#include "game/park/entities/ParkView.h"
#include "game/park/entities/PenBall.h"
#include "game/ui/widgets/GoToColor.h"

namespace {

constexpr int FRAMES_PER_PICTURE = 12;
constexpr int FRAMES_PER_ALARM = 60;
constexpr int FRAMES_PER_BALL_CHECK = 5;
constexpr float KICK_DISTANCE_SQUARED = 50;
constexpr float CHASE_DISTANCE_SQUARED = 5000;
constexpr float CHASE_SECONDS = 0.1f;
constexpr Rect TAP_RECT{-12, -12, 24, 24};

} // namespace

AnimalEntity::AnimalEntity(const AnimalData* animalData, EntityArea* area, float startX, float startY)
    : HoppingEntity(Make<FSprite>(animalData->smallElement()), animalData->hopperConfig, area, startX, startY),
      animalData(animalData),
      _mainHolder(AddPart<FContainer>(area->sortYContainer)),
      _frames(animalData->animationFrames()),
      _ballCheckPhase(QVRandom::Range(0, 10)) {
    _mainHolder->AddChild(mainSprite);
    _mainHolder->SetScaleX(QVRandom::Bool() ? -1 : 1);
    AddTinted(mainSprite);
    ChooseLook();
}

// An animal of a kind with several looks keeps one for life, awake and asleep.
void AnimalEntity::ChooseLook() {
    const auto variations = animalData->smallElementVariations();
    const auto sleepVariations = animalData->smallSleepVariations();
    const int index = QVRandom::Int(static_cast<int>(variations.size()));
    _awakeElement = variations.empty() ? mainSprite->element() : variations[index];
    _sleepElement = sleepVariations.empty() ? animalData->smallSleepElement() : sleepVariations.at(index);
    ShowBody(_awakeElement);
}

void AnimalEntity::SetHat(const HatData* hat) {
    if (_hatSprite)
        _hatSprite->RemoveFromContainer();
    _hatData = hat;
    _hatSprite = hat ? _mainHolder->AddNew<FSprite>(hat->smallElement()) : nullptr;
    if (hat) {
        PlaceHat();
        GoToColor(_hatSprite, 0.1f, tint());
    }
}

void AnimalEntity::PlaceHat() {
    const Vector2 onHead = IsAsleep() ? animalData->smallHatSleepPos : animalData->smallHatPos;
    _hatSprite->SetPosition(onHead.x, onHead.y + _hopper.jumpY());
}

void AnimalEntity::MarkMissing(PenData* hidingPen) {
    _isMissing = true;
    _hidingPen = hidingPen;
}

void AnimalEntity::UpdateMode(float duration) {
    HoppingEntity::UpdateMode(duration);
    ShowBody(IsAsleep() ? _sleepElement : _awakeElement);
    if (_hatSprite) {
        PlaceHat();
        GoToColor(_hatSprite, duration, tint());
    }

    const bool isDancing = penMode() == PenMode::Groovaing;
    _hopper.SetIsAwake(!IsAsleep());
    _hopper.jumpDistance = _hopper.config.jumpDistance * (isDancing ? 1.2f : 1);
    _hopper.baseSpeed = _hopper.config.baseSpeed * (isDancing ? 1.1f : 1);
    if (!isDancing)
        _mainHolder->SetRotation(0);
}

void AnimalEntity::Update() {
    const std::optional<Vector2> finger = WatchFinger();
    if (!isAdded())
        return; // A stray that has just been found.
    const std::optional<Vector2> chased = WatchBall();
    Hop(chased ? chased : finger);

    // Animals are drawn looking left.
    ShowHop(_mainHolder, _hopper.isMoving() ? !_hopper.isHeadingLeft() : _mainHolder->scaleX() < 0);
    if (_hatSprite)
        PlaceHat();
    if (penMode() == PenMode::Groovaing)
        Dance(_mainHolder);

    if (!_frames.empty() && !IsAsleep() && IsEveryNthFrame(FRAMES_PER_PICTURE))
        mainSprite->SetElement(_frames[++_frameIndex % _frames.size()]);
    if (IsMarked() && IsEveryNthFrame(FRAMES_PER_ALARM))
        FlashAlarmMark();
}

std::optional<Vector2> AnimalEntity::WatchFinger() {
    const FTouchSlot& slot = *Vexlo::touchManager->GetTouchSlot(0);
    if (!ParkView::current || !ParkView::current->IsTouchedBy(slot))
        return std::nullopt;
    if (!IsMarked())
        return FingerInArea();

    if (slot.didJustBegin && TAP_RECT.Contains(_mainHolder->GetLocalTouchPosition(slot.touch)))
        HandleSpecialTap();
    return std::nullopt;
}

void AnimalEntity::HandleSpecialTap() {
    if (std::exchange(_hasBeenSpecialTapped, true))
        return;
    if (auto* search = Core::incidentManager->GetCurrent<MissingAnimalIncident>(); search && _isMissing)
        search->HandleRescue(this, _hidingPen);
    else if (auto* lostHat = Core::incidentManager->GetCurrent<LostHatIncident>(); lostHat && _isWearingLostHat)
        lostHat->HandleHatFound(this);
}

std::optional<Vector2> AnimalEntity::WatchBall() {
    if (!ball)
        return std::nullopt;

    if (IsEveryNthFrame(FRAMES_PER_BALL_CHECK, _ballCheckPhase)) {
        const float distanceSquared = (ball->GetPosition() - GetPosition()).sqrMagnitude();
        if (distanceSquared < KICK_DISTANCE_SQUARED && ball->IsResting())
            ball->Kick();
        else if (distanceSquared < CHASE_DISTANCE_SQUARED && QVRandom::Bool())
            _timeToGoToBall = CHASE_SECONDS;
    }
    if (_timeToGoToBall <= 0)
        return std::nullopt;
    _timeToGoToBall -= DeltaTime();
    return ball->GetPosition();
}

void AnimalEntity::FlashAlarmMark() const {
    if (!ParkView::current)
        return;
    FContainer* layer = ParkView::current->bubbleContainer;
    auto* mark = layer->AddNew<FSprite>("Extra/ExclamationMark");
    mark->SetPosition(_mainHolder->LocalToOther({0, 10}, layer));
    Tweens::To(mark, 0.5f).alpha(0).scaleXY(1.5f).y(mark->y() + 14).removeWhenComplete();
    FXPlayer::MissingAnimal_ExclamationMarkTick();
}
