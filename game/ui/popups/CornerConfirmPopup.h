#pragma once

#include "game/ui/popups/AlertPopup.h"

/// An alert that only a reader can confirm: its own button says "Cancel", and the one that acts sits outside the
/// sheet, on its top-left corner. That one leaves the alert open for its handler to close or replace.
class CornerConfirmPopup final : public AlertPopup {
public:
    CornerConfirmPopup(std::string_view title, std::string_view message, std::string_view confirmTitle,
                       float confirmWidth, Callback<> onConfirm)
        : AlertPopup(title, message, 160, CanCancel::No) {
        okButton->mainLabel->SetText("Cancel");
        AddButton(confirmTitle, {confirmWidth, 20}, SimpleButtonColor::Red,
                  {(confirmWidth - width) / 2, height / 2 + 10})
            ->SignalTap.Connect(this, std::move(onConfirm));
    }
};
