/*
 * Shows two rows, each a caption followed by a number. The numbers are empty until Show fills
 * them, and the rows have no size until PopIn, so a drive calls Show first and PopIn after it.
 */
#include "game/rescue/road/BusScoreboard.h"

#include "framework/text/FLabel.h"
#include "framework/tween/Tweens.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/Placing.h"

BusScoreboard::BusScoreboard() : _scoreRow(AddNew<MultiDualLabel>()), _bestRow(Place<MultiDualLabel>(this, {0, -14})) {
    _scoreRow->AddLabel(KJFonts::MEDIUM, "CARS PASSED: ", {1, 1, 1, 0.9f})->SetScale(1.5f);
    DualLabel* score = _scoreRow->AddLabel(KJFonts::MEDIUM_BOLD, "");
    score->SetScale(2);
    score->SetY(2);
    _bestRow->AddLabel(KJFonts::MEDIUM, "BEST SCORE: ", {0.83f, 0.95f, 1, 0.9f});
    _bestRow->AddLabel(KJFonts::MEDIUM_BOLD, "", {0.93f, 0.97f, 1, 0.9f});

    for (FNode* row : children())
        row->SetScale(0);
}

void BusScoreboard::PopIn() {
    for (FNode* row : children())
        Tweens::To(row, 0.5f).scaleXY(1).backOut();
}

void BusScoreboard::Show(int score, int bestScore) {
    for (const auto& [row, value] : {std::pair(_scoreRow, score), std::pair(_bestRow, bestScore)}) {
        row->labels().back()->SetText(std::to_string(value));
        // Aligned again after each change, as a longer number, such as 10 after 9, makes the row
        // wider.
        row->Align(0.5f);
    }
}

void BusScoreboard::CelebrateRecord() {
    constexpr Color YELLOW{1, 0.92f, 0.016f};
    // Brightens the best row's own colours before the blinking starts. The caption of the score
    // row is left as it is.
    _bestRow->labels().front()->mainLabel->SetColor({1, 1, 0.9f, 0.9f});
    _bestRow->labels().back()->mainLabel->SetColor({1, 1, 1, 0.9f});
    for (DualLabel* label : {_scoreRow->labels().back(), _bestRow->labels().front(), _bestRow->labels().back()})
        label->Blink(YELLOW, 0.2f);
}
