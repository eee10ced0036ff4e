/*
 * Derives the screen geometry from the screen's size and its safe area. The first Setup gathers
 * both in points and hands them to the second, which fills the shared values from the outside in:
 * screen, bars, panels, park, lots. Later values read earlier ones, so the order of the
 * assignments matters.
 */
#include "game/core/Config.h"

#include "framework/core/Vexlo.h"
#include "game/core/BusConfig.h"
#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace Config {

namespace {

void SetupLots() {
    // Columns round down and rows round up. A width of 180 gives 9.25, so 9 columns and 144
    // points, centred from -72; a park height of 240 gives 245 / 12, so 21 rows and 252 points.
    LOT_COLS = static_cast<int>(std::floor(WIDTH / TILE_WIDTH - 2));
    LOT_ROWS = static_cast<int>(std::ceil((VIVAR_HEIGHT + 5) / TILE_HEIGHT));
    LOT_WIDTH = static_cast<float>(LOT_COLS) * TILE_WIDTH;
    LOT_HEIGHT = static_cast<float>(LOT_ROWS) * TILE_HEIGHT;
    LOT_X = LOT_WIDTH * -0.5f;
    LOT_Y = NAVBAR_HEIGHT + FOOTER_HEIGHT - HALF_HEIGHT - 8;
    LOT_VISIBLE_HEIGHT = HEIGHT - FOOTER_HEIGHT - NAVBAR_HEIGHT + 10;
    PEN_Y_RELATIVE_TO_FOOTER = FOOTER_HEIGHT * 0.5f + VIVAR_HEIGHT * 0.5f + WALKWAY_ROWS * TILE_HEIGHT * 0.5f;
}

} // namespace

void Setup() {
    const platform::Display& display = platform::Display::Get();
    const platform::Display::Insets& insets = display.safeInsets;
    const auto toPoints = [](int pixels) { return static_cast<float>(pixels) * Vexlo::displayScaleInverse; };
    const int safeY = SHOULD_TEST_SAFE_AREA ? 102 : insets.bottom;
    const int safeHeight = SHOULD_TEST_SAFE_AREA ? 2202 : display.pixelHeight - insets.bottom - insets.top;
    const int safeWidth = display.pixelWidth - insets.left - insets.right;
    Setup({Vexlo::screen->width, Vexlo::screen->height},
          {toPoints(insets.left), toPoints(safeY), toPoints(safeWidth), toPoints(safeHeight)});
}

void Setup(Vector2 screenSize, Rect safeArea) {
    WIDTH = screenSize.x;
    HEIGHT = screenSize.y;
    HALF_WIDTH = WIDTH * 0.5f;
    HALF_HEIGHT = HEIGHT * 0.5f;
    // The safe area is measured from the bottom: on a screen 400 high, an area 360 high that
    // starts at 10 leaves 30 at the top.
    SAFE_Y_TOP = HEIGHT - safeArea.height - safeArea.y;
    // A third of the bottom inset is kept, in whole points: 34 gives 11, and a navigation bar of
    // 33.
    SAFE_Y_BOTTOM = std::floor(safeArea.y / 3);

    NAVBAR_HEIGHT = SAFE_Y_BOTTOM + 22;
    PANEL_WIDTH = WIDTH - 20;
    PANEL_HEIGHT = HEIGHT - NAVBAR_HEIGHT - 10;
    POPUP_WIDTH = std::min(150.0f, WIDTH - 20);
    POPUP_HEIGHT = HEIGHT - 20;
    SECTION_HEIGHT = HEIGHT - NAVBAR_HEIGHT;
    FOOTER_Y = NAVBAR_HEIGHT + FOOTER_HEIGHT * 0.5f - HALF_HEIGHT - 4;
    VIVAR_HEIGHT = SECTION_HEIGHT - FOOTER_HEIGHT;

    SetupLots();
    BusConfig::Setup(WIDTH, SECTION_HEIGHT);
}

} // namespace Config
