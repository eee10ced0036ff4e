#pragma once

#include "game/ui/popups/Popup.h"

class FSprite;
class TextField;

/// Takes an e-mail address, or the activation code that was mailed to it. It has the keyboard while it is open.
class CloudSyncEnterTextPopup final : public Popup {
public:
    CloudSyncEnterTextPopup();

    void Show(float delay) override;
    void Disable() override;
    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddEntry();
    void AddButtons();
    void OpenKeyboard();
    void HandleUpdate();
    void HandleContinue();

    Ref<TextField> _field;
    Ref<FSprite> _caret;
    std::string _enteredText;
};
