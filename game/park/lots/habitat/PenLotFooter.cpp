/*
 * Runs the control bar of one pen by polling it. HandleUpdate compares the pen's mode with the one
 * last shown and lets UpdateMode swap the parts that depend on it, while UpdateButtons refreshes
 * the buttons on each pass. Taps act on the pen itself, through WakeUp or Hurrying, and then
 * refresh the buttons at once. The parts are swapped only when the pen's own mode has changed.
 */
#include "game/park/lots/habitat/PenLotFooter.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "framework/text/FLabel.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/SettingsData.h"
#include "game/park/lots/habitat/Hurrying.h"
#include "game/park/lots/habitat/PenGauges.h"
#include "game/park/lots/habitat/PenInfoPopup.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/FadeSequenceContainer.h"
#include "game/ui/widgets/GlimPrice.h"
#include "game/ui/widgets/Placing.h"

namespace {

// The info button, its gloss, the captions, the animal and its shadow all share this x, so they
// move together.
constexpr float INFO_X = -51;

struct ModeCaption {
    const char* text;
    unsigned rgb;
};

// None and Normal leave the switch for the return below it, so a pen without a special mode counts
// as awake.
ModeCaption CaptionFor(PenMode mode) {
    switch (mode) {
    case PenMode::Groovaing: return {"(GROOVA!)", 0xFFAAEE};
    case PenMode::Sleeping: return {"(ASLEEP)", 0xFF7766};
    case PenMode::Building: return {"(BUILDING)", 0xFFAA55};
    case PenMode::None:
    case PenMode::Normal: break;
    }
    return {"(AWAKE)", 0x66FF77};
}

FLabel* MakeCaption(std::string_view text) {
    auto* label = Make<FLabel>(KJFonts::SMALL, text);
    label->SetAlpha(0.9f);
    return label;
}

// The button comes back without a parent. AddInfoButton adds its own at once; the others wait
// until UpdateMode includes them.
SimpleButton* MakeButton(std::string_view title, Vector2 size, const SimpleButtonColor& color, Vector2 position) {
    auto* button = Make<SimpleButton>(title, size.x, size.y, color, TapOn::Release);
    button->SetPosition(position);
    button->effectManager = Core::sectionEffectManager;
    return button;
}

// The sound depends on the result of Buy, so a purchase that is refused stays silent.
void DoHurry(PenData* pen) {
    if (Hurrying::Buy(*pen))
        FXPlayer::DoHurry();
}

void AskToHurry(PenData* pen) {
    const std::string message =
        fmt::format("Are you sure you want to\nspend {} GROOVAGLIM to finish\nthe {} habitat\nconstruction now?",
                    Hurrying::GetCost(*pen), pen->animalData->title);
    auto* alert = Make<AlertPopup>("Hurry construction?", message, 120.0f, CanCancel::Yes);
    alert->belongsToPark = true;
    // The alert can outlive this footer, so the callback holds its own Ref to the pen instead of a
    // raw pointer.
    alert->OnOk([pen = Ref<PenData>(pen)] { DoHurry(pen); });
    Core::popupManager->ShowPopup(alert);
}

// When toddler mode is on and glim is short as well, toddler mode is the reason given, since more
// glim would not enable the button.
void ExplainDisabledHurry() {
    if (Core::settingsData->toddlerModeOn)
        KJUtils::ShowDisabledForToddler();
    else
        KJUtils::ShowNeedsGlim();
}

} // namespace

PenLotFooter::PenLotFooter(PenData* pen) : _pen(pen), _gauges(Make<PenGauges>(pen)) {
    AddInfoButton();
    AddHeading();
    MakeWakeButtons();
    MakeHurryButton();
    // This uses the animal sprite, the mode label and all three mode buttons, so it must follow
    // the calls that make them. It is called outright because a pen whose mode is None would match
    // the initial _penMode, and HandleUpdate would then skip it.
    UpdateMode();
    HandleUpdate();
}

void PenLotFooter::AddInfoButton() {
    SimpleButton* button = MakeButton("", {54, 43}, _pen->animalData->region->theme.simpleButtonColor, {INFO_X, 0.5f});
    button->SignalTap.Connect(this, [this] { Core::popupManager->Show<PenInfoPopup>(_pen); });
    AddChild(button);

    auto* gloss = Place<FSprite>(this, {INFO_X, 10}, "Box");
    gloss->SetSize(48, 17);
    gloss->SetAlpha(0.1f);

    auto* captions = Place<FadeSequenceContainer>(this, {INFO_X, -13});
    captions->AddFadingNode(MakeCaption(AniLevel::GetLevelForPenCount(_pen->count)->fullTitle), 5);
    captions->AddFadingNode(MakeCaption("TAP ME!"), 2);
    captions->Start();

    // Added before the animal, so that it lies beneath it. Both get their final size and place in
    // ShowAnimal.
    _animalShadow = AddNew<FSprite>("Extra/animal_shadow_big");
    _animalShadow->SetAlpha(0.13f);
    _animalSprite = Place<FSprite>(this, {INFO_X, 5}, _pen->animalData->bigElement());

    const std::string count = KJFonts::MULTIPLY_X_CHAR + std::to_string(_pen->count);
    Place<DualLabel>(this, {-27, 18}, KJFonts::MEDIUM_BOLD, count)->SetAnchor(1, 1);
}

void PenLotFooter::AddHeading() {
    auto* title = Place<DualLabel>(this, {-22, 18}, KJFonts::MEDIUM_BOLD, ToUpper(_pen->animalData->titlePlural));
    title->SetAnchor(0, 0.5f);
    // The label starts 2 units after the measured end of the title, so the title has to be made
    // first. For a long title it is hidden rather than left out, which lets UpdateMode set its
    // text without a check.
    _modeLabel = Place<DualLabel>(this, {title->x() + title->textWidth() + 2, 17}, KJFonts::SMALL_NARROW, "");
    _modeLabel->SetAnchor(0, 0.5f);
    _modeLabel->SetIsVisible(!_pen->animalData->hasLongTitle);
}

// Both buttons lead to the same handler: one sits in the bar, the other over the pen. They are
// shown and hidden together.
void PenLotFooter::MakeWakeButtons() {
    _wakeButton = MakeButton("WAKE UP!", {100, 32}, SimpleButtonColor::Cyan, {27, -5});
    _wakePenButton = MakeButton("", {60, 54}, SimpleButtonColor::Cyan, {0, Config::PEN_Y_RELATIVE_TO_FOOTER});
    _wakeSprite = _wakePenButton->AddNew<FSprite>("UI/Misc/WakeUp");
    _wakeButton->SignalTap.Connect(this, &PenLotFooter::HandleWakeTap);
    _wakePenButton->SignalTap.Connect(this, &PenLotFooter::HandleWakeTap);
}

void PenLotFooter::MakeHurryButton() {
    _hurryButton = MakeButton("HURRY!", {48, 32}, SimpleButtonColor::Pink, {51, -5});
    _hurryButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, ""), 5, -3);
    // Without this a disabled button would not report the tap that ExplainDisabledHurry answers.
    _hurryButton->canTapWhileDisabled = true;
    _hurryButton->SignalTap.Connect(this, &PenLotFooter::HandleHurryTap);
    _hurryButton->SignalDisabledTap.Connect(&ExplainDisabledHurry);
}

void PenLotFooter::HandleUpdate() {
    if (_penMode != _pen->penMode())
        UpdateMode();
    // _penMode is fresh by now. The gauges are out of the bar while the pen sleeps, so they are
    // not updated then.
    if (_penMode != PenMode::Sleeping)
        _gauges->Update();
    UpdateButtons();
}

void PenLotFooter::UpdateMode() {
    _penMode = _pen->penMode();
    const bool isAsleep = _penMode == PenMode::Sleeping;
    Include(_gauges, !isAsleep);
    Include(_wakeButton, isAsleep);
    Include(_wakePenButton, isAsleep);
    Include(_hurryButton, _penMode == PenMode::Building);
    if (isAsleep)
        PopUpWakeButtons();
    _gauges->ShowMode(_penMode);
    ShowAnimal(isAsleep ? _pen->animalData->bigSleepElement() : _pen->animalData->bigElement());

    const ModeCaption caption = CaptionFor(_penMode);
    _modeLabel->SetText(caption.text);
    _modeLabel->mainLabel->SetColor(QVColor::GetColorFromHex(caption.rgb));
}

// The pen's mode lags behind a wake-up or a hurry until the economy runs, so the buttons go by its timers.
void PenLotFooter::UpdateButtons() {
    _wakeButton->button->SetIsTouchable(!_pen->awakeTimer.IsRunning());
    _wakePenButton->button->SetIsTouchable(!_pen->awakeTimer.IsRunning());

    const bool canHurry = Hurrying::IsPossible(*_pen);
    // Two kinds of off: where hurrying is impossible the button ignores touches, but where only
    // glim or toddler mode forbids it, the button is disabled and still answers a tap with the
    // reason.
    _hurryButton->button->SetIsTouchable(canHurry);
    if (canHurry) {
        _hurryButton->subLabel->SetText(GlimPrice(Hurrying::GetCost(*_pen)));
        _hurryButton->SetIsEnabled(Hurrying::IsAffordable(*_pen) && !Core::settingsData->toddlerModeOn);
    }
}

// The shadow is measured from the sprite, so the element must be set first. A sprite 30 wide and
// 40 high at y 5 gets a shadow 36 wide at y -15, its lower edge.
void PenLotFooter::ShowAnimal(FAtlasElement* element) {
    _animalSprite->SetElement(element);
    _animalShadow->SetWidth(_animalSprite->width() * 1.2f);
    _animalShadow->SetPosition(INFO_X, _animalSprite->y() - _animalSprite->height() / 2);
}

void PenLotFooter::PopUpWakeButtons() {
    // A tween left from an earlier nap would otherwise go on changing the scale that is reset
    // here.
    Tweens::Kill(_wakePenButton);
    _wakePenButton->SetScale(0);
    Tweens::To(_wakePenButton, 0.3f).scaleXY(1).backOut();

    const Color color = _pen->wakeUpBonus == 1 ? KJColors::WAKE_UP_BONUS : Color::white;
    _wakeSprite->SetColor(color);
    _wakeButton->mainLabel->mainLabel->SetColor(color);
}

// A removed part stays alive through the footer's Ref members, so it can be added again later.
void PenLotFooter::Include(FNode* part, bool isIncluded) {
    if (isIncluded)
        AddChild(part);
    else
        part->RemoveFromContainer();
}

void PenLotFooter::HandleWakeTap() {
    // The buttons can still be on show after the first tap. This check keeps a second one from
    // giving the coin burst again.
    if (_pen->awakeTimer.IsRunning())
        return;
    if (_pen->wakeUpBonus == 1) {
        EffectManager* effects = Core::popupEffectManager;
        // The coins rise from the button over the pen, whichever of the two was tapped. Its
        // position is in the footer's space and must be converted to that of the effects.
        effects->DoCoinBurst(effects->OtherToLocal(this, _wakePenButton->GetPosition()), QVRandom::Range(25, 100),
                             "wakeUpBonus");
    }
    _pen->WakeUp();
    Core::accountant->shouldShowGroovaNotification = false;
    UpdateButtons();
}

void PenLotFooter::HandleHurryTap() {
    // A cost equal to the limit already asks. After asking, nothing has been bought yet, so the
    // refresh below changes little; a later HandleUpdate picks up the purchase.
    if (Hurrying::GetCost(*_pen) < Hurrying::LEAST_COST_TO_CONFIRM)
        DoHurry(_pen);
    else
        AskToHurry(_pen);
    UpdateButtons();
}
