#include "game/park/crowd/MooBubble.h"

#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "framework/tween/Tweens.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/style/KJFonts.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"
#include "game/park/entities/ParkView.h"

namespace {

constexpr float POP_SECONDS = 0.3f;
/// From the speaker's feet to the tip of the tail.
constexpr Vector2 TAIL_OFFSET{4, 6};
constexpr float TEXT_MARGIN = 5;

struct Style {
    const char* background;
    Color textColor;
    float minSeconds, maxSeconds;
};

const Style& StyleOf(MooBubbleType type) {
    static constexpr Style STYLES[] = {
        {"Extra/MooBubble_Animal", {0.5f, 0.5f, 0.5f}, 3, 5},
        {"Extra/MooBubble_Visitor", {0.2f, 0.5f, 0.6f}, 3, 5},
        {"Extra/MooBubble_Tip", {0.6f, 0.55f, 0.2f}, 2, 3},
    };
    return STYLES[static_cast<int>(type)];
}

} // namespace

MooBubble* MooBubble::Show(HoppingEntity* speaker, bool isOnRight, std::string_view message, MooBubbleType type) {
    if (!ParkView::current || message.empty())
        return nullptr;
    return ParkView::current->bubbleContainer->AddNew<MooBubble>(speaker, isOnRight, message, type);
}

MooBubble::MooBubble(HoppingEntity* speaker, bool isOnRight, std::string_view message, MooBubbleType type)
    : _speaker(speaker),
      _inner(AddNew<FContainer>()),
      _isSleepTalk(speaker->penMode() == PenMode::Sleeping),
      _timeUntilRemove(QVRandom::Range(StyleOf(type).minSeconds, StyleOf(type).maxSeconds)) {
    BuildPicture(message, type);
    ShowOnSide(isOnRight);
    FollowSpeaker();
    PlayVoice(type);
    ListenForAfterUpdate({this, &MooBubble::HandleAfterUpdate});
    SetScale(0);
    Tweens::To(this, POP_SECONDS).scaleXY(1).backOut();
}

// The tip of the tail lies on the origin of the picture.
void MooBubble::BuildPicture(std::string_view message, MooBubbleType type) {
    auto* label = Make<FLabel>(KJFonts::TINY, message);
    _width = label->textRect().width + 2 * TEXT_MARGIN - 1;

    auto* background = _inner->AddNew<FSliceSprite>(StyleOf(type).background, _width, 14, 0, 6, 0, 6);
    background->SetAnchor(1, 0);
    _background = background;

    _inner->AddChild(label);
    label->SetAnchorX(0);
    label->SetColor(StyleOf(type).textColor);
    label->SetY(8.5f);
    _label = label;
}

void MooBubble::ShowOnSide(bool isOnRight) {
    _isOnRight = isOnRight;
    _background->SetScaleX(isOnRight ? -1 : 1);
    _label->SetX(isOnRight ? TEXT_MARGIN : TEXT_MARGIN - _width);
}

void MooBubble::KeepInView() {
    const float screenX = LocalToGlobal({}).x;
    const auto overhang = [&](bool onRight) {
        return std::max(0.0f, (onRight ? screenX : -screenX) + TAIL_OFFSET.x + _width - Config::HALF_WIDTH);
    };
    const bool isInView = std::abs(screenX) < Config::HALF_WIDTH;
    if (isInView && overhang(_isOnRight) > overhang(!_isOnRight))
        ShowOnSide(!_isOnRight);
    _inner->SetX((TAIL_OFFSET.x - (isInView ? overhang(_isOnRight) : 0)) * (_isOnRight ? 1 : -1));
}

void MooBubble::PlayVoice(MooBubbleType type) const {
    if (type != MooBubbleType::Animal)
        FXPlayer::MooBubble_Visitor();
    else if (_isSleepTalk)
        FXPlayer::MooBubble_Sleep(_speaker->mainSprite);
    else if (const auto* animal = dynamic_cast<const AnimalEntity*>(_speaker.get()))
        FXPlayer::MooBubble_Animal(animal->animalData, animal->mainSprite);
}

void MooBubble::HandleAfterUpdate() {
    if (!_speaker->isAdded() || !_speaker->entityArea) {
        Tweens::Kill(this);
        RemoveFromContainer();
        return;
    }
    FollowSpeaker();

    if (_timeUntilRemove <= 0)
        return;
    const bool hasWoken = _isSleepTalk && _speaker->penMode() != PenMode::Sleeping;
    _timeUntilRemove = hasWoken ? 0 : _timeUntilRemove - DeltaTime();
    if (_timeUntilRemove <= 0)
        Tweens::To(this, POP_SECONDS).scaleXY(0).backIn().removeWhenComplete();
}

void MooBubble::FollowSpeaker() {
    _inner->SetY(TAIL_OFFSET.y + _speaker->GetHopper().jumpY());

    const EntityArea* area = _speaker->entityArea;
    if (!ParkView::current || !area->isOnStage())
        return;
    SetPosition(area->GetPositionRelativeToAncestor(ParkView::current->worldContainer) + _speaker->GetPosition());
    KeepInView();
}
