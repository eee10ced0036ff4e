/*
 * Assembles ready-made popups from a title, a message and up to two answers. AddAnswer connects
 * Dismiss to a button as it is made, ahead of handlers that callers add, and a tap on the blocker
 * is replayed as a tap on one of the answers.
 */
#include "game/ui/popups/AlertPopup.h"

#include "game/core/Config.h"

namespace {

constexpr Vector2 BUTTON_SIZE{62, 30};

} // namespace

AlertPopup::AlertPopup(std::string_view title, std::string_view message, float sheetHeight, CanCancel canCancel) {
    Setup(Config::POPUP_WIDTH, sheetHeight);
    titleLabel = AddTitle(title);
    messageLabel = AddText(KJFonts::MEDIUM, message, {0, 9});

    // With a width of 184, (184 - 124) / 6 + 29 = 39: the buttons sit at 39 and -39, with 16
    // between them. A lone button is centred.
    const float offset = canCancel == CanCancel::Yes ? (width - 2 * BUTTON_SIZE.x) / 6 + 29 : 0;
    okButton = AddAnswer("Ok!", SimpleButtonColor::Green, offset);
    if (canCancel == CanCancel::Yes)
        cancelButton = AddAnswer("Cancel", SimpleButtonColor::Red, -offset);
}

void AlertPopup::HandleBlockerTap() {
    SimpleButton* answer = cancelButton ? cancelButton : okButton;
    // Raising the button's own signal runs Dismiss and the caller's handlers just as a real tap
    // would.
    answer->SignalTap.Raise(answer);
}

SimpleButton* AlertPopup::AddAnswer(std::string_view title, const SimpleButtonColor& color, float x) {
    SimpleButton* button = AddButton(title, BUTTON_SIZE, color, {x, 22 - height / 2});
    button->SignalTap.Connect(this, &Popup::Dismiss);
    return button;
}

StoreAlertPopup::StoreAlertPopup(std::string_view title, std::string_view message, float sheetHeight,
                                 CanCancel canCancel)
    : AlertPopup(title, message, sheetHeight, canCancel) {
    SetNeedsLabels(true, true);
    popupBGElementName = "UI/Store/StorePopupBG";
    // The base constructor has already built the sheet with the earlier background name, so Setup
    // runs again to apply the new one. The height must stay the same, since the buttons were
    // placed by it.
    Setup(Config::POPUP_WIDTH, sheetHeight);
}

NonDismissablePopup::NonDismissablePopup(std::string_view message) {
    Setup(Config::POPUP_WIDTH, 80);
    AddText(KJFonts::MEDIUM, message, {});
}
