#pragma once

#include "game/ui/panels/Panel.h"

class SettingsData;
class SimpleButton;
struct SimpleButtonColor;

/// The switches for sound and reminders, and the way to cloud sync, the advanced options and data privacy.
class OptionsPanel final : public Panel {
public:
    OptionsPanel();

private:
    void AddAudio();
    void AddNotifications();
    void AddButtons();
    void AddSmallPrint();

    void AddReminder(std::string_view caption, float y, bool SettingsData::*setting);
    SimpleButton* AddSwitch(Vector2 position, bool SettingsData::*setting);
    SimpleButton* AddButton(std::string_view title, const SimpleButtonColor& color, float y, Callback<> onTap);
};
