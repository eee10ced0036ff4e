/*
 * Wraps a slice button with labels, a tap effect and a highlight. The touch signal chosen by tapOn
 * leads to DoTap, which raises SignalTap or SignalDisabledTap according to _isEnabled. Each update
 * first applies the enable check, if there is one, and then puts the highlight on or off stage, so
 * ShouldHighlight sees the fresh state.
 */
#include "game/ui/widgets/SimpleButton.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/effects/EffectManager.h"
#include "platform/FrameClock.h"

SimpleButton::SimpleButton(std::string_view title, float width, float height, const SimpleButtonColor& color,
                           TapOn tapOn, std::string_view fontName)
    : button(AddNew<FSliceButton>(width, height, color.path, color.path)),
      mainLabel(AddNew<DualLabel>(fontName, title)),
      effectManager(Core::topEffectManager),
      _color(color),
      _tapOn(tapOn),
      _overHighlight(Make<FSliceSprite>("UI/ButtonHighlight", width, height, 12, 12, 12, 12)) {
    mainLabel->SetY(2.5f);
    (tapOn == TapOn::Press ? button->SignalPress : button->SignalRelease).Connect(this, &SimpleButton::DoTap);
    ListenForUpdate({this, &SimpleButton::HandleUpdate});
}

DualLabel* SimpleButton::AddSubLabel(DualLabel* label, float mainOffsetY, float subOffsetY) {
    AddChild(subLabel = label);
    // The offsets add to the present positions, so another call shifts the main label again.
    mainLabel->SetY(mainLabel->y() + mainOffsetY);
    label->SetY(label->y() + subOffsetY);
    // Dims the new label at once if the button is already disabled.
    UpdateEnabled();
    return label;
}

void SimpleButton::GuardByProtectedMode() {
    canTapWhileDisabled = true;
    SignalDisabledTap.Connect(KJUtils::ShowDisabledForToddler);
    SetEnableCheck([] { return !Core::settingsData->toddlerModeOn; });
    // Applied now, as a tap could come before the next update.
    SetIsEnabled(_enableCheck());
}

void SimpleButton::DoTap() {
    // With canTapWhileDisabled a disabled button goes on to SignalDisabledTap, and shows the tap
    // effect like an enabled one.
    if (!_isEnabled && !canTapWhileDisabled) {
        FXPlayer::DisabledButtonTap();
        return;
    }
    if (shouldDoTapEffect)
        effectManager->ShowButtonHighlight(this, {}, width(), height(), _color.color);
    (_isEnabled ? SignalTap : SignalDisabledTap).Raise(this);
}

void SimpleButton::SetColor(const SimpleButtonColor& color) {
    if (color == _color)
        return;
    _color = color;
    button->SetElements(color.path, color.path);
}

void SimpleButton::SetIsEnabled(bool isEnabled) {
    // HandleUpdate may call this in every update, so the restyling is kept to real changes.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        UpdateEnabled();
}

void SimpleButton::SetShouldBlink(bool shouldBlink) {
    // True only when blinking was on and is now turned off.
    if (std::exchange(_shouldBlink, shouldBlink) && !shouldBlink)
        _overHighlight->RemoveFromContainer();
}

float SimpleButton::width() const {
    return button->width();
}

float SimpleButton::height() const {
    return button->height();
}

void SimpleButton::SetWidth(float width) {
    button->SetWidth(width);
    // The highlight may be off stage now, but has to fit the button when it comes back.
    _overHighlight->SetWidth(width);
}

void SimpleButton::SetHeight(float height) {
    button->SetHeight(height);
    _overHighlight->SetHeight(height);
}

void SimpleButton::HandleUpdate() {
    // With a check set, a value given to SetIsEnabled from elsewhere lasts only until the next
    // update.
    if (_enableCheck)
        SetIsEnabled(_enableCheck());

    _overHighlight->SetAlpha(shouldAppearSelected ? 0.9f : 0.45f);
    if (!ShouldHighlight())
        _overHighlight->RemoveFromContainer();
    else if (!_overHighlight->container())
        AddChild(_overHighlight);
}

bool SimpleButton::ShouldHighlight() const {
    constexpr float BLINK_PERIOD = 0.25f;
    constexpr float BLINK_LENGTH = 0.12f;
    if (shouldAppearSelected)
        return true;
    // Blinking is decided before touch, so a finger on the button does not alter it. A time of
    // 10.30 leaves 0.05 and is lit; 10.40 leaves 0.15 and is dark.
    if (_shouldBlink)
        return _isEnabled && std::fmod(platform::FrameClock::Get().time(), BLINK_PERIOD) < BLINK_LENGTH;
    // A button that taps on press has already acted once the finger is down, so it gets no touch
    // highlight.
    return _tapOn == TapOn::Release && button->isTouchOver() && button->isTouchable();
}

void SimpleButton::UpdateEnabled() {
    const float labelAlpha = _isEnabled ? 1.0f : 0.5f;
    mainLabel->SetAlpha(labelAlpha);
    if (subLabel)
        subLabel->SetAlpha(labelAlpha);
    if (_isEnabled)
        button->SetColors(Color::white, Color::white);
    else
        button->SetColors({0.6f, 0.6f, 0.6f}, {0.7f, 0.7f, 0.7f});
}
