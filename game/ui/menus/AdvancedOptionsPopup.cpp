/*
 * Builds the popup that leads to the game reset and to protected mode. A tap on either closes it
 * in favour of another popup. Turning protected mode on takes effect at once and is then
 * announced, while turning it off first has to be confirmed. The alerts lead back to a newly built
 * popup, which reads the setting again.
 */
#include "game/ui/menus/AdvancedOptionsPopup.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/ui/menus/RestartGamePopup.h"
#include "game/ui/popups/CornerConfirmPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SwitchButton.h"

namespace {

/// Replaces the open popup by an alert whose button leads back to the advanced options.
void Interrupt(AlertPopup* alert) {
    // Showing a new popup rather than the old one matters, because the switch takes its state from
    // the setting only while it is built.
    alert->OnOk([] { Core::popupManager->Show<AdvancedOptionsPopup>(); });
    Core::popupManager->CloseThenShowPopup(alert);
}

void TurnProtectedModeOn() {
    Core::settingsData->toddlerModeOn = true;
    Interrupt(Make<AlertPopup>(
        "Protected Mode On",
        "Protected Mode is now On.\nAccess to the in-game store,\nads, and GroovaGlim spending\nare now disabled.",
        120.0f, CanCancel::No));
}

void TurnProtectedModeOff() {
    // Reached only as the callback of the confirmation in AskToTurnProtectedModeOff, so the
    // setting stays on until the player confirms.
    Core::settingsData->toddlerModeOn = false;
    Interrupt(Make<AlertPopup>(
        "Protected Mode Off",
        "Protected Mode is now Off.\nAccess to the in-game store,\nads, and GroovaGlim spending\nare now enabled.",
        120.0f, CanCancel::No));
}

void AskToTurnProtectedModeOff() {
    Interrupt(Make<CornerConfirmPopup>("Disable Protected Mode?",
                                       "Disabling Protected Mode will\nallow access to the in-game\nstore, ads, and "
                                       "GroovaGlim\nspending.\n\nTap the 'Confirm' button\nin the Top Left.",
                                       "Confirm", 60.0f, TurnProtectedModeOff));
}

} // namespace

AdvancedOptionsPopup::AdvancedOptionsPopup() {
    Setup(Config::POPUP_WIDTH, 160);
    AddTitle("Advanced Options");
    AddReset();
    AddProtectedMode();
    AddButton("Close", {62, 30}, SimpleButtonColor::Orange, {0, -58})->SignalTap.Connect(this, &Popup::Dismiss);
}

void AdvancedOptionsPopup::AddReset() {
    SimpleButton* button = AddButton("Reset Game", {80, 25}, SimpleButtonColor::Red, {0, 41});
    button->GuardByProtectedMode();
    button->SignalTap.Connect(
        [] { Core::popupManager->CloseThenShowPopup(Make<RestartGamePopup>("Reset all data?", 160.0f)); });
}

void AdvancedOptionsPopup::AddProtectedMode() {
    const bool isOn = Core::settingsData->toddlerModeOn;
    AddText(KJFonts::MEDIUM_BOLD, "Protected Mode is", {28, -6})->SetAnchor(1, 0.5f);
    // Unlike the reset button, the switch is not put under GuardByProtectedMode, since it is the
    // way out of that mode.
    auto* button = Place<SwitchButton>(contentContainer, {47, -8}, isOn, Vector2{30, 28}, TapOn::Release);
    button->effectManager = Core::popupEffectManager;
    // The handler is picked once, from the state at construction. That is enough because both
    // handlers replace this popup, so the switch never has to flip in place.
    button->SignalTap.Connect(isOn ? AskToTurnProtectedModeOff : TurnProtectedModeOn);
}
