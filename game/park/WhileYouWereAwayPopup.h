#pragma once

#include "game/ui/popups/AlertPopup.h"

class MultiDualLabel;

/// Tells the player what the park earned while the game was closed.
class WhileYouWereAwayPopup final : public AlertPopup {
public:
    /// Shows a report, or updates the one that is open. It never interrupts another popup.
    static void Report(int coinsEarned);

    explicit WhileYouWereAwayPopup(int coinsEarned);

    /// Replaces the amount shown; a second report does not add to the first.
    void UpdateCoinsEarned(int coinsEarned);

private:
    void AddCaption();
    void AddAmountRow();
    /// The first report and every later one read alike, with thousands separators.
    void ShowAmount(int coinsEarned);

    Ref<MultiDualLabel> _amountRow;
};
