/*
 * Lays out the player's statistics as a column of boxes and keeps the earnings up to date. Each
 * box method takes the y of its top edge and returns the y at which the next box starts, so the
 * boxes chain together and one with nothing to show can leave no gap. Two labels, the total coins
 * and the coins per minute, are kept as members and rewritten on each update. The other figures
 * are read once, when the panel is built.
 */
#include "game/ui/menus/StatsPanel.h"

#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/Accountant.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/core/style/KJFonts.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/bars/TierProgressBar.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"

#include <fmt/format.h>

namespace {

constexpr Color HEADER_COLOR = QVColor::GetColorFromHex(0xCFB897);
constexpr float BOX_GAP = 4;

std::string CoinsPerMinuteText() {
    return fmt::format("{:.1f}", Core::accountant->GetTotalCoinsPerMinute());
}

} // namespace

StatsPanel::StatsPanel() : Panel(PanelType::Stats) {
    Setup(Config::PANEL_WIDTH + 10, Config::PANEL_HEIGHT);
    shouldShowShare = SharingManager::SharingEnabled;
    Place<DualLabel>(contentContainer, {0, -11}, KJFonts::MEDIUM_BOLD, "Groova Vivar Stats");
    // The calls run from the inside out: totals, lifetime, tier, regions. The totals box starts at
    // -22 and returns -22 - 46 - 4 = -72. If the lifetime box is left out, the tier box starts at
    // that same -72.
    const float bottom = AddRegions(AddTier(AddLifetime(AddTotals(-22))));
    // The content's length plus a margin of 10, less the visible height. It needs the bottom of
    // the last box, so it follows the layout.
    EnableScrolling(-bottom + 10 - height);
    ListenForUpdate({this, &StatsPanel::HandleUpdate});
}

void StatsPanel::HandleUpdate() {
    // The base class has its own work to do on each update, which this override would otherwise
    // cut off.
    Panel::HandleUpdate();
    UpdateEarnings();
}

void StatsPanel::DoShare() {
    SharingManager::ShareScreen("stats", fmt::format("My Groova Vivar has {} animals and earns {} coins per minute!",
                                                     Core::vivarData->GetVivarAnimalCount(), CoinsPerMinuteText()));
}

float StatsPanel::AddTotals(float top) {
    constexpr float HEIGHT = 46;
    AddBorderBox(top, HEIGHT);
    AddStat({-39, top - 6.5f}, "ANIMALS", KJUtils::Commafy(Core::vivarData->GetVivarAnimalCount()));
    AddStat({-4, top - 6.5f}, "FREED", KJUtils::Commafy(Core::vivarData->GetVivarFreedCount()),
            KJColors::TEXT_FREED_GREEN);
    _coinsPerMinLabel = AddStat({35, top - 6.5f}, "COINS/MIN", "", KJColors::TEXT_COIN_YELLOW_LIGHT);
    _totalCoinsLabel = AddStat({0, top - 28}, "TOTAL COINS EARNED", "", KJColors::TEXT_COIN_YELLOW_LIGHT);
    // Fills the two labels that were just made with empty text. Both must exist by now, since
    // UpdateEarnings uses them unchecked.
    UpdateEarnings();
    return top - HEIGHT - BOX_GAP;
}

float StatsPanel::AddLifetime(float top) {
    constexpr float HEIGHT = 31;
    const int rewinds = Core::statsData->numTimeRewinds;
    // Widening the first count makes the whole sum 64-bit, so that adding the earlier diamonds
    // can't overflow an int.
    const auto diamonds =
        std::int64_t{Core::vivarData->CountDiamondTrophies()} + Core::statsData->totalDiamondsEarnedPreviously;
    // With neither diamonds nor rewinds there is no box, and returning top unchanged moves the
    // next one up into its place.
    if (diamonds <= 0 && rewinds == 0)
        return top;

    const auto addColumn = [&](float x, std::string_view header, const std::string& value, Color color) {
        AddHeader({x, top - 14}, header)->SetAnchor(0.5f, 0);
        Place<DualLabel>(contentContainer, {x, top - 22.5f}, KJFonts::MEDIUM_BOLD, value, color);
    };
    AddBorderBox(top, HEIGHT);
    if (rewinds > 0)
        addColumn(31, "TIME REWINDS", std::to_string(rewinds), Color::white);
    // The diamonds stand left of centre beside the rewinds, or in the centre when there are none.
    // They are shown even at 0 if the player has rewound time.
    addColumn(rewinds > 0 ? -29.0f : 0.0f, "LIFETIME DIAMOND\nTROPHIES", KJUtils::Commafy(diamonds),
              KJColors::TEXT_TIME_BLUE_LIGHT);
    return top - HEIGHT - BOX_GAP;
}

float StatsPanel::AddTier(float top) {
    constexpr float HEIGHT = 30;
    AddBorderBox(top, HEIGHT);
    // The bar shows the moment at which it was made, so it stands still while the earnings above
    // it change.
    Place<TierProgressBar>(contentContainer, {0, top - 13.5f});
    return top - HEIGHT - BOX_GAP;
}

float StatsPanel::AddRegions(float top) {
    constexpr int COLUMNS = 3;
    constexpr Vector2 CELL{37, 27};
    const auto& regions =
        Core::questManager->canQuest ? Core::animalPedia->regions : Core::animalPedia->standardRegions;
    const int count = static_cast<int>(regions.size());
    // Adding COLUMNS - 1 rounds the number of rows up: 7 regions make (7 + 2) / 3 = 3 rows, and a
    // height of 3 * 27 + 12 = 93.
    const float boxHeight = static_cast<float>((count + COLUMNS - 1) / COLUMNS) * CELL.y + 12;
    AddBorderBox(top, boxHeight);
    Place<DualLabel>(contentContainer, {0, top - 7}, KJFonts::SMALL_BOLD, "Animals Per Region", HEADER_COLOR);

    for (int i = 0; i < count; i++) {
        // Columns run from -1 to 1 around the centre. Index 4 gives column 0 and row 1, so x is 0
        // and y is top - 43.5.
        const Vector2 cell{(i % COLUMNS - 1) * CELL.x, top - 16.5f - (i / COLUMNS) * CELL.y};
        AddStat(cell, regions[i]->title, std::to_string(Core::vivarData->GetAnimalCountForRegion(regions[i])));
        // The freed count goes 17 under the region's title, which is 8 under its animal count, and
        // is left out when it is 0.
        if (const int freed = Core::vivarData->GetFreedCountForRegion(regions[i]); freed > 0) {
            Place<DualLabel>(contentContainer, cell - Vector2{0, 17}, KJFonts::SMALL_NARROW, std::to_string(freed),
                             KJColors::TEXT_FREED_GREEN)
                ->SetAlpha(0.6f);
        }
    }
    // No BOX_GAP is taken off here, as this is the last box and the caller adds its own margin.
    return top - boxHeight;
}

DualLabel* StatsPanel::AddHeader(Vector2 position, std::string_view text) {
    return Place<DualLabel>(contentContainer, position, KJFonts::SMALL_NARROW, text, HEADER_COLOR);
}

// Puts the value 9 points under its header and returns the value's label, not the header's, so
// that a caller can change the figure later.
DualLabel* StatsPanel::AddStat(Vector2 headerPosition, std::string_view header, std::string_view value, Color color) {
    AddHeader(headerPosition, header);
    return Place<DualLabel>(contentContainer, headerPosition - Vector2{0, 9}, KJFonts::MEDIUM_BOLD, value, color);
}

void StatsPanel::UpdateEarnings() {
    _totalCoinsLabel->SetText(KJUtils::Commafy(Core::statsData->totalCoinsEarned) + KJFonts::COIN_WITH_SPACE);
    _coinsPerMinLabel->SetText(CoinsPerMinuteText() + KJFonts::COIN_WITH_SPACE);
}
