#pragma once

#include "framework/math/Color.h"
#include "game/ui/panels/Panel.h"

class DualLabel;

/// The park in numbers. Only the earnings follow the game while it is open.
class StatsPanel final : public Panel {
public:
    StatsPanel();

    void HandleUpdate() override;
    void DoShare() override;

private:
    // Each block hangs from `top`, and returns where the next one does.
    float AddTotals(float top);
    float AddLifetime(float top);
    float AddTier(float top);
    float AddRegions(float top);

    DualLabel* AddHeader(Vector2 position, std::string_view text);
    /// A header, and a value below it.
    DualLabel* AddStat(Vector2 headerPosition, std::string_view header, std::string_view value,
                       Color color = Color::white);
    void UpdateEarnings();

    Ref<DualLabel> _totalCoinsLabel;
    Ref<DualLabel> _coinsPerMinLabel;
};
