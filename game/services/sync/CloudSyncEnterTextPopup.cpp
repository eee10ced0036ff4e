/*
 * Lets the player type an e-mail address or an activation code into one field, and sends it to the
 * matching QYSync request. The platform keyboard holds the text being typed; HandleUpdate copies
 * it into _enteredText and the label on each update. Enter and the Continue button both end in
 * HandleContinue, which puts a loading popup in this one's place. The answer then goes to
 * CloudManager, which shows the outcome.
 */
#include "game/services/sync/CloudSyncEnterTextPopup.h"

#include "framework/core/Vexlo.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/QYSync.h"
#include "game/services/sync/TextField.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"
#include "platform/host/Keyboard.h"

using platform::Keyboard;

CloudSyncEnterTextPopup::CloudSyncEnterTextPopup() {
    // Comes first, as the positions below are reckoned from the height.
    Setup(Config::POPUP_WIDTH + 10, 120);
    // On a phone the keyboard takes the lower part of the screen.
    SetY(Config::HALF_HEIGHT - height / 2 - 5);
    AddText(KJFonts::MEDIUM_BOLD, "Cloud Sync", {0, height / 2 - 11});
    AddText(KJFonts::MEDIUM,
            "Enter your email address\nfirst, or your recently\nsent activation code:", {0, height / 2 - 38});
    AddEntry();
    AddButtons();
    ListenForUpdate({this, &CloudSyncEnterTextPopup::HandleUpdate});
}

void CloudSyncEnterTextPopup::AddEntry() {
    // The hint goes only into the label. _enteredText stays empty, so the keyboard doesn't open
    // with the hint in it.
    const char* hint = Core::settingsData->playerRegSent ? "sent code" : "email";
    auto* label = Make<DualLabel>(KJFonts::SMALL, hint, KJColors::TEXT_INPUT, KJColors::TEXT_INPUT_SHADOW);
    label->SetY(1);
    _field =
        Place<TextField>(contentContainer, {0, height / 2 - 64}, Vector2{width - 14, 12}, label, TextField::Keep::End);
    // The typed text is paler than the labels, and needs a paler ground.
    _field->well->SetAlpha(0.18f);
    _field->button->SignalTap.Connect(this, &CloudSyncEnterTextPopup::OpenKeyboard);

    // A child of the field, so that HandleUpdate can place it relative to the field's label.
    _caret = _field->AddNew<FSprite>(Vexlo::whiteElement);
    _caret->SetSize(1, 8);
    _caret->SetColor(KJColors::TEXT_INPUT);
}

void CloudSyncEnterTextPopup::AddButtons() {
    AddButton("Cancel", {62, 30}, SimpleButtonColor::Red, {-35, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
    AddButton("Continue", {62, 30}, SimpleButtonColor::Green, {35, 22 - height / 2})
        ->SignalTap.Connect(this, &CloudSyncEnterTextPopup::HandleContinue);
}

void CloudSyncEnterTextPopup::Show(float delay) {
    Popup::Show(delay);
    // The player can type at once, without tapping the field first.
    OpenKeyboard();
}

void CloudSyncEnterTextPopup::Disable() {
    Popup::Disable();
    Keyboard::Get().Close();
}

void CloudSyncEnterTextPopup::OpenKeyboard() {
    // Hands over what was typed so far, so that a tap on the field continues the text instead of
    // starting again.
    Keyboard::Get().Open(_enteredText);
}

void CloudSyncEnterTextPopup::HandleUpdate() {
    // Updates can still arrive after closing, and must not touch the keyboard or send the text
    // again.
    if (isClosed())
        return;
    Keyboard& keyboard = Keyboard::Get();
    // An empty keyboard leaves the label and _enteredText as they were, so the hint stays until
    // the first letter is typed.
    if (!keyboard.text().empty() && keyboard.text() != _enteredText)
        _field->SetText(_enteredText = keyboard.text());

    // While the keyboard is empty, the caret stands before a text that the next letter replaces.
    const float textEnd = _field->label->textWidth() / 2 + 1.5f;
    // The text is centred, so its end lies half its width from the middle: a text 40 wide puts the
    // caret at 21.5, or at -21.5 while the keyboard is empty.
    _caret->SetX(keyboard.text().empty() ? -textEnd : textEnd);
    // Blinks once a second: on for 0.6 of it, off for the rest.
    _caret->SetIsVisible(std::fmod(platform::FrameClock::Get().time(), 1.0f) < 0.6f);

    // Comes after the text was copied, so that letters typed just before Enter are sent too.
    if (keyboard.TakeEnter())
        HandleContinue();
}

void CloudSyncEnterTextPopup::HandleContinue() {
    // The callbacks hold this reference, so the popup is still there to dismiss when the answer
    // comes.
    const Ref<Popup> loading = Make<NonDismissablePopup>("Loading...");
    manager->CloseThenShowPopup(loading);
    if (_enteredText.find('@') != _enteredText.npos) {
        QYSync::registerEmail(_enteredText, [loading](bool success, bool) {
            // The loading popup goes before the outcome's alert is shown.
            loading->Dismiss();
            CloudManager::OnRegisterEmailComplete(success);
        });
    } else {
        QYSync::registerCode(_enteredText, [loading](const std::optional<SyncIdentity>& identity) {
            loading->Dismiss();
            CloudManager::OnRegisterCodeComplete(identity);
        });
    }
}
