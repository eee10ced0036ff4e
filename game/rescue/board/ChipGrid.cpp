/*
 * Deals a grid of chips centred on its own origin, hides the scratch data's tokens under them and
 * answers questions about them afterwards. Chips are stored from the bottom row up but appear from
 * the top, so it is only their delays that are reversed. Tokens stay out of the scene until their
 * chip is uncovered, and the queries go through the chips rather than keep a second list.
 */
#include "game/rescue/board/ChipGrid.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/rescue/RegionSkin.h"
#include "game/rescue/ScratchData.h"
#include "game/rescue/board/Chip.h"
#include "game/rescue/board/Tokens.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr int COLS = Config::CHIP_GRID_COLS;
constexpr int ROWS = Config::CHIP_GRID_ROWS;
constexpr Vector2 SIZE{Config::CHIP_SIZE * COLS, Config::CHIP_SIZE* ROWS};
constexpr float DEAL_INTERVAL = 0.04f;

Vector2 GetChipPosition(ColRow cell) {
    // The half chip turns a cell's corner into its centre, and half the grid is taken off to
    // centre the whole. In a grid five wide, column 2 lands on x 0.
    return {Config::CHIP_SIZE * (static_cast<float>(cell.col) + 0.5f) - SIZE.x / 2,
            Config::CHIP_SIZE * (static_cast<float>(cell.row) + 0.5f) - SIZE.y / 2};
}

Token* MakeToken(const TokenData& data) {
    if (data.animal)
        return Make<AnimalToken>(data.animal);
    return Make<CoinToken>(data.coinType);
}

} // namespace

void ChipGrid::Show(const ScratchData& scratchData, float delay) {
    FadeIn(this, 0.3f, delay);
    SetScale(0.3f);
    Tweens::To(this, 0.5f).scaleXY(1).backOut().delay(delay);
    AddBorder(delay + 0.5f);
    FXPlayer::RescueStart();

    for (int row = 0; row < ROWS; row++) {
        // The top row has the highest index and gets the shortest delays. With five columns, the
        // second chip of the row below it waits 6 intervals, 0.24 seconds, on top of `delay`.
        for (int col = 0; col < COLS; col++)
            DealChip({col, row}, delay + DEAL_INTERVAL * static_cast<float>(col + COLS * (ROWS - 1 - row)));
    }
    Decorate();
    // The chips must be dealt by now, since `GetChip` throws for an index that is not in the list
    // yet.
    for (const TokenData& data : scratchData.tokens)
        GetChip(data.cell)->token = MakeToken(data);
}

void ChipGrid::AddBorder(float delay) {
    const auto addRing = [&](std::string_view skin, float growth, float inset) {
        auto* ring = Place<FSliceSprite>(this, Chip::BG_OFFSET, RegionSkin(_region, skin), SIZE.x + growth,
                                         SIZE.y + growth, inset, inset, inset, inset);
        ring->SetShouldRemoveCenterSlice(true);
        FadeIn(ring, 0.5f, delay);
    };
    addRing("BoardFrame", 19, 9);
    addRing("OuterGridLine", 3, 1);
}

void ChipGrid::DealChip(ColRow cell, float delay) {
    Chip* chip = _chips.emplace_back(Place<Chip>(this, GetChipPosition(cell), _region, SignalChipTap));
    FadeIn(chip, 0.05f, delay);
    chip->SetScale(0.5f);
    Tweens::To(chip, 0.25f).scaleXY(1).backOut().delay(delay);
}

void ChipGrid::Decorate() {
    constexpr int MAX_TRIES = 100;
    // Half the chips, rounded down. A pick can hit a decorated chip again, which uses up a try, so
    // the board may end with fewer.
    int numMissing = COLS * ROWS / 2;
    for (int i = 0; i < MAX_TRIES && numMissing > 0; i++) {
        Chip* chip = QVRandom::GetRandomItem(_chips);
        if (!chip->doesHaveCollidable()) {
            chip->Decorate();
            numMissing--;
        }
    }
}

void ChipGrid::Reveal() {
    FXPlayer::RescueRevealGrid();
    for (Chip* chip : _chips) {
        if (!chip->isCovered())
            continue;
        // The cast gives null for an empty cell, so those chips and the ones over plain coins stay
        // covered.
        if (auto* piece = dynamic_cast<AnimalToken*>(chip->token.get())) {
            chip->Uncover();
            // `bgSprite` is made during `Uncover`, so the fading has to follow it.
            piece->bgSprite->SetAlpha(0.5f);
        } else if (auto* coin = dynamic_cast<CoinToken*>(chip->token.get()); coin && coin->isGlim()) {
            chip->Uncover();
            coin->SetAlpha(0.6f);
        }
    }
}

Chip* ChipGrid::GetChip(ColRow cell) const {
    // Columns must stay below `COLS`: {COLS, 0} would quietly mean {0, 1}.
    return _chips.at(cell.col + COLS * cell.row);
}

std::vector<AnimalToken*> ChipGrid::GetUncoveredPieces(const AnimalData* animal) const {
    std::vector<AnimalToken*> pieces;
    for (const Chip* chip : _chips) {
        auto* piece = dynamic_cast<AnimalToken*>(chip->token.get());
        if (piece && piece->animal == animal && !chip->isCovered())
            pieces.push_back(piece);
    }
    return pieces;
}

bool ChipGrid::IsCollectionPending() const {
    return std::ranges::any_of(_chips, [](const Chip* chip) { return chip->canBeCollected(); });
}
