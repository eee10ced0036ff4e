/*
 * Lays out a pen's facts from top to bottom in captioned boxes, with buttons for hats, decorations
 * and closing. The values are read once, in the constructor, except for the coin total, which an
 * update listener compares with the statistics and rewrites when it changes. The dressing buttons
 * leave the pen in a static field of the panel, dismiss the popup and open the panel shortly
 * afterwards.
 */
#include "game/park/lots/habitat/PenInfoPopup.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/collectibles/dressing/DecorConfigPanel.h"
#include "game/collectibles/dressing/HatConfigPanel.h"
#include "game/core/KJUtils.h"
#include "game/core/records/PenData.h"
#include "game/core/records/StatsData.h"
#include "game/ui/bars/AniLevelBars.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/Placing.h"
#include "platform/host/WallClock.h"

#include <fmt/core.h>

namespace {

// The width shared by the full-width boxes and, in thirds, by the buttons.
constexpr float INNER_WIDTH = 124;

} // namespace

PenInfoPopup::PenInfoPopup(PenData* pen) : _pen(pen) {
    belongsToPark = true;
    Setup(140, 200);
    AddHeading();
    AddCounts();
    AddLevel();
    AddEarnings();
    AddButtons();
    ListenForUpdate({this, &PenInfoPopup::ShowTotalCoins});
}

void PenInfoPopup::AddHeading() {
    const AnimalData* animal = _pen->animalData;
    const DualLabel* title = AddText(KJFonts::MEDIUM_BOLD, animal->title + " Info", {0, height / 2 - 14});
    // The icons are placed from the measured title, so they frame a name of any length. A title 60
    // wide puts them at -45 and 43.
    const float halfWidth = title->textWidth() / 2;
    Place<AnimalIcon>(contentContainer, {-halfWidth - 15, title->y() + 1}, animal)->SetScaleX(-1);
    Place<AnimalIcon>(contentContainer, {halfWidth + 13, title->y() + 1}, animal);
}

// The three boxes fill INNER_WIDTH with gaps of 3: -62 to -10, -7 to 29 and 32 to 62. A change to
// one width means moving its neighbours.
void PenInfoPopup::AddCounts() {
    const AnimalData* animal = _pen->animalData;
    AddBox({-36, 58}, {52, 24}, "RARITY");
    AddValue({-36, 55}, ToUpper(animal->rarity->name), animal->rarity->lightColor);
    AddBox({11, 58}, {36, 24}, "IN VIVAR");
    AddValue({11, 55}, std::to_string(_pen->count));
    AddBox({47, 58}, {30, 24}, "FREED");
    AddValue({47, 55}, std::to_string(animal->GetFreedCount()));
}

void PenInfoPopup::AddLevel() {
    AddBox({0, 28}, {INNER_WIDTH, 30}, "LEVEL PROGRESS");
    Place<AniMultiLevelBar>(contentContainer, {0, 21}, _pen, false);
}

void PenInfoPopup::AddEarnings() {
    // This is the longest time awake at the pen's level, not the time left. The division drops any
    // part of a second.
    const std::int64_t awakeSeconds = _pen->levelMaxAwakeTicks / platform::WallClock::TICKS_PER_SECOND;
    AddBox({-32, -4}, {60, 28}, "AWAKE TIME");
    AddValue({-32, -7}, KJUtils::FormatTime(awakeSeconds, true), KJColors::TEXT_TIME_BLUE_LIGHT);
    AddBox({31, -4}, {61, 28}, "COINS/MIN");
    AddValue({31, -7}, fmt::format("{:.1f}{}", _pen->levelCoinsPerMinute, KJFonts::COIN_WITH_SPACE),
             KJColors::TEXT_COIN_YELLOW_LIGHT);
    AddBox({0, -36}, {INNER_WIDTH, 30}, "TOTAL COINS EARNED");
    _totalCoinsLabel = AddValue({0, -39}, "", KJColors::TEXT_COIN_YELLOW_LIGHT);
    // Fills the label, which was created empty, before the first update arrives.
    ShowTotalCoins();
}

void PenInfoPopup::AddButtons() {
    // A third of 124 is about 41.3, and the offset of one more leaves a gap of 1 between the
    // buttons.
    constexpr Vector2 SIZE{INNER_WIDTH / 3, 30};
    const float buttonY = 22 - height / 2;
    AddButton("Hats", SIZE, SimpleButtonColor::Orange, {-SIZE.x - 1, buttonY})->SignalTap.Connect(this, [this] {
        // ShowPanel is given just a type, so the pen is handed over here, before the panel opens.
        HatConfigPanel::penData = _pen;
        OpenDressingPanel(PanelType::HatConfig);
    });
    AddButton("Decor", SIZE, SimpleButtonColor::Pink, {0, buttonY})->SignalTap.Connect(this, [this] {
        DecorConfigPanel::penData = _pen;
        OpenDressingPanel(PanelType::DecorConfig);
    });
    AddButton("Ok!", SIZE, SimpleButtonColor::Green, {SIZE.x + 1, buttonY})->SignalTap.Connect(this, &Popup::Dismiss);
}

// Centres the frame on the given point and sets the caption 6 below its upper edge.
void PenInfoPopup::AddBox(Vector2 centre, Vector2 size, std::string_view caption) {
    AddBorderBox(centre.x, centre.y, size.x, size.y)->SetAlpha(PopupBorderBox::ALPHA_UNDER_PALE_TEXT);
    Place<FLabel>(contentContainer, {centre.x, centre.y + size.y / 2 - 6}, KJFonts::SMALL_NARROW, caption)
        ->SetAlpha(0.7f);
}

DualLabel* PenInfoPopup::AddValue(Vector2 position, std::string_view text, Color color) {
    return Place<DualLabel>(contentContainer, position, KJFonts::MEDIUM_BOLD, text, color);
}

void PenInfoPopup::ShowTotalCoins() {
    const int coins = Core::statsData->GetCoinStat("penEarn_" + _pen->slug);
    // Stores the new total and compares the old one in a single step, so the text is rebuilt only
    // on a change. The optional starts empty and differs from any number, so a total of 0 is
    // written the first time too.
    if (std::exchange(_totalCoinsShown, coins) != coins)
        _totalCoinsLabel->SetText(KJUtils::Commafy(coins) + KJFonts::COIN_WITH_SPACE);
}

void PenInfoPopup::OpenDressingPanel(PanelType panelType) {
    Dismiss();
    // The callback captures the panel type by value and reads no member of the popup, which has
    // been dismissed by then.
    Vexlo::instance->StartDelayedCallback({this, [panelType] { Core::panelManager->ShowPanel(panelType); }}, 0.15f);
}
