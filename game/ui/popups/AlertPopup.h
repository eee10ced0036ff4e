#pragma once

#include "game/ui/popups/Popup.h"

enum class CanCancel { No, Yes };

/// A title, a message, "Ok!" and perhaps "Cancel". Either button closes the alert before the caller's handlers run.
class AlertPopup : public Popup {
public:
    /// The message brings its own line breaks.
    AlertPopup(std::string_view title, std::string_view message, float sheetHeight, CanCancel canCancel);

    /// Counts as "Cancel", or as "Ok!" where there is no choice.
    void HandleBlockerTap() override;

    /// Adds a handler to "Ok!" that runs whatever has become of the screen that asked. It captures values and records.
    template <typename Function>
    void OnOk(Function handler) {
        okButton->SignalTap.Connect(this, std::move(handler));
    }

    Ref<DualLabel> titleLabel;
    Ref<DualLabel> messageLabel;
    Ref<SimpleButton> okButton;
    Ref<SimpleButton> cancelButton;

private:
    SimpleButton* AddAnswer(std::string_view title, const SimpleButtonColor& color, float x);
};

/// An alert on the store's sheet, with the balances in view.
class StoreAlertPopup : public AlertPopup {
public:
    StoreAlertPopup(std::string_view title, std::string_view message, float sheetHeight, CanCancel canCancel);
};

/// A message without buttons, which whoever showed it takes away.
class NonDismissablePopup final : public Popup {
public:
    explicit NonDismissablePopup(std::string_view message);
};
