#pragma once

#include "game/ui/popups/Popup.h"

/// Leads to the publisher's and the studio's other games.
class MoreGamesPopup final : public Popup {
public:
    MoreGamesPopup();

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddGamesButton(std::string_view title, float y, const std::string& url);
};
