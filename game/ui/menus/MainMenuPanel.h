#pragma once

#include "game/ui/panels/Panel.h"

class SimpleButton;
struct SimpleButtonColor;

/// What MENU opens: a greeting and the way to everything outside the park.
class MainMenuPanel final : public Panel {
public:
    MainMenuPanel();

private:
    void AddGreeting();
    void AddButtons();
    SimpleButton* AddButton(std::string_view title, const SimpleButtonColor& color, Vector2 size, Vector2 position,
                            Callback<> onTap);
};
