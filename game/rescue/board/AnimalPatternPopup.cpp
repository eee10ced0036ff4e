/*
 * Sizes a popup to an animal's pattern and draws that pattern as a small patch of chips. The
 * pattern's far corner decides the popup's height, the box, the number of chips and the shift that
 * centres them. The tokens go on last, over the finished patch, and are shown without a chip of
 * their own.
 */
#include "game/rescue/board/AnimalPatternPopup.h"

#include "framework/sprites/FSprite.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Config.h"
#include "game/rescue/RegionSkin.h"
#include "game/rescue/board/Tokens.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr Vector2 PATCH_CENTER{0, 7};
/// The chips' backgrounds peek out a little lower here than on the board.
constexpr Vector2 CHIP_BG_OFFSET{-0.5f, 1};
constexpr Vector2 BOX_OFFSET{-0.5f, 0.5f};
constexpr float BOX_MARGIN = 6;

Vector2 PositionOf(ColRow cell) {
    return {Config::CHIP_SIZE * static_cast<float>(cell.col), Config::CHIP_SIZE * static_cast<float>(cell.row)};
}

/// The top right corner of the smallest patch that holds the pattern, which starts at column 0 and row 0.
ColRow FarCorner(const TokenPattern& pattern) {
    // Column and row are sought separately, so no single cell need lie there: {0, 1} and {1, 0}
    // give {1, 1}. The pattern must have at least one cell.
    return {std::ranges::max(pattern.colRows, {}, &ColRow::col).col,
            std::ranges::max(pattern.colRows, {}, &ColRow::row).row};
}

void FillPatch(FContainer* patch, AnimalData* animal, ColRow corner) {
    for (int row = 0; row <= corner.row; row++) {
        for (int col = 0; col <= corner.col; col++) {
            Place<FSprite>(patch, PositionOf({col, row}) + CHIP_BG_OFFSET, RegionSkin(animal->region, "ChipBG"));
            Place<FSprite>(patch, PositionOf({col, row}), RegionSkin(animal->region, "ChipFront"));
        }
    }
    for (const ColRow cell : animal->tokenPattern.colRows)
        Place<AnimalToken>(patch, PositionOf(cell), animal)->ShowOnChip(nullptr);
}

} // namespace

AnimalPatternPopup::AnimalPatternPopup(AnimalData* animal) {
    const ColRow corner = FarCorner(animal->tokenPattern);
    // The corner is an index, so one is added: corner {2, 1} is three chips wide and two high.
    const Vector2 size = PositionOf({corner.col + 1, corner.row + 1});
    Setup(Config::POPUP_WIDTH, size.y + 80);
    const Vector2 boxCenter = PATCH_CENTER + BOX_OFFSET;
    AddBorderBox(boxCenter.x, boxCenter.y, size.x + BOX_MARGIN, size.y + BOX_MARGIN);
    AddTitle(animal->GetAnimalTitle() + " Pattern");
    // Chips are placed by their centres, so half the corner's position centres the patch: for {2,
    // 1} it starts one chip left and half a chip down.
    FillPatch(Place<FContainer>(contentContainer, PATCH_CENTER - PositionOf(corner) * 0.5f), animal, corner);
    AddButton("Ok!", {62, 30}, SimpleButtonColor::Green, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}
