#pragma once

#include "game/ui/panels/PanelType.h"
#include "game/ui/popups/Popup.h"

#include <optional>

class PenData;

/// The facts about one pen, and the way to its hats and decorations. Only the total of coins stays up to date.
class PenInfoPopup final : public Popup {
public:
    explicit PenInfoPopup(PenData* pen);

    void HandleBlockerTap() override { Dismiss(); }

private:
    void AddHeading();
    void AddCounts();
    void AddLevel();
    void AddEarnings();
    void AddButtons();
    /// A frame with a caption along its top.
    void AddBox(Vector2 centre, Vector2 size, std::string_view caption);
    DualLabel* AddValue(Vector2 position, std::string_view text, Color color = Color::white);
    void ShowTotalCoins();
    void OpenDressingPanel(PanelType panelType);

    Ref<PenData> _pen;
    Ref<DualLabel> _totalCoinsLabel;
    std::optional<int> _totalCoinsShown;
};
