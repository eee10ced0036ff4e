#pragma once

#include "game/core/style/SimpleButtonColor.h"
#include "game/ui/panels/Panel.h"

/// Who made the game. The names, links and legal lines come from the settings.
class CreditsPanel final : public Panel {
public:
    CreditsPanel();

private:
    void AddMakers();
    void AddThanks();

    void AddHeader(std::string_view text);
    void AddLineItem(std::string_view text);
    /// Stays on its row; `EndButtonRow` moves on.
    void AddLinkBtn(std::string_view title, const std::string& link, float x = 0, float buttonWidth = 60,
                    const SimpleButtonColor& color = SimpleButtonColor::Cyan);
    void EndButtonRow() { AddGap(21); }
    void AddGap(float amount) { _curY -= amount; }

    float _curY = -7;
};
