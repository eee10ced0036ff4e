#pragma once

#include "game/ui/widgets/SimpleButton.h"

/// A button that reads "On" in green or "Off" in red.
class SwitchButton final : public SimpleButton {
public:
    SwitchButton(bool isOn, Vector2 size, TapOn tapOn)
        : SimpleButton("", size.x, size.y, SimpleButtonColor::Red, tapOn) {
        ShowState(isOn);
    }

    void ShowState(bool isOn) {
        mainLabel->SetText(isOn ? "On" : "Off");
        SetColor(isOn ? SimpleButtonColor::Green : SimpleButtonColor::Red);
    }
};
