#pragma once

#include "framework/math/Rect.h"

#include <array>
#include <cstdint>

/// The game's switches, rule numbers and screen geometry. The speech tables are in ConfigSayings.h.
namespace Config {

// Switches
inline constexpr bool SHOULD_LOG_NOTIFICATIONS = false;
inline constexpr bool SHOULD_DEBUG_BLOCKING_RECTS = false;
inline constexpr bool SHOULD_MAKE_ONLY_ONE_HABITAT = false;
inline constexpr bool SHOULD_SHOW_TUTORIALS = true;
inline constexpr bool SHOULD_SHOW_WHILE_AWAY_POPUP = true;
inline constexpr bool DEBUG_CARDS_DISABLED = false;
inline constexpr bool SHOULD_COINS_AUTO_COLLECT = true;
inline constexpr bool SHOULD_ANIMALS_AUTO_COLLECT = true;
inline constexpr bool CAN_MANUALLY_COLLECT_TOKENS = false;
inline constexpr bool SHOULD_TEST_SAFE_AREA = false;
inline constexpr bool IAP_ENABLED = true;
inline constexpr bool ANALYTICS_ENABLED = true;
inline constexpr bool VIDEOADS_ENABLED = true;
inline constexpr bool PIPADS_ENABLED = false;

// Economy
inline constexpr double ACCOUNTANT_TIME_MULTIPLIER = 1.0;
inline constexpr double GROOVA_COIN_MULTIPLIER = 2.0;
inline constexpr double GLIM_COST_PER_HOUR = 3.0;
inline constexpr double RUSH_GLIM_COST_PER_HOUR = 5.0;
inline constexpr int COINS_PER_SPACECOIN = 1000;
inline constexpr int TUTORIAL_BALLOON_COINS = 2500;
inline constexpr int TUTORIAL_OUTBACK_COINS = 1500;
inline constexpr int TUTORIAL_DEFAULT_GLIM = 10;

// Pens and progress
inline constexpr int MAX_ANIMALS_PER_PEN = 25;
inline constexpr int ANIMALS_PER_PEN_FOR_REWIND = 10;
inline constexpr int FREED_ANIMALS_PER_TROPHY = 10;
inline constexpr int MAX_FREED_ANIMALS = 4 * FREED_ANIMALS_PER_TROPHY;
inline constexpr int ANIMALS_NEEDED_TO_UNLOCK_TOYS = 325;

// Space quests
inline constexpr int QUEST_COUNT = 3;
inline constexpr int MAX_ANIMAL_TYPES_PER_QUEST = 3;
inline constexpr int MAX_HELD_ANIMALS = 10;
inline constexpr int MAXED_PENS_NEEDED_TO_ENABLE_QUESTING = 15;
inline constexpr int MAX_ANIMALS_VISUALLY_IN_HOLDING_PEN = 35;

// The park; times in seconds, sizes in points
inline constexpr float TIP_COIN_DURATION = 10.0f;
inline constexpr float TIME_BETWEEN_VISITOR_TIPS_MIN = 3.0f;
inline constexpr float TIME_BETWEEN_VISITOR_TIPS_MAX = 7.5f;
inline constexpr float CHANCE_OF_VISITOR_TIP = 0.55f;
inline constexpr float PEN_MODE_TRANSITION_DURATION = 0.5f;
inline constexpr float TILE_WIDTH = 16;
inline constexpr float TILE_HEIGHT = 12;
inline constexpr float TILE_RATIO = TILE_HEIGHT / TILE_WIDTH;
inline constexpr float WALL_WIDTH = 8;
inline constexpr int WALKWAY_ROWS = 2;
inline constexpr int GARDEN_PATH_WIDTH = 22;
inline constexpr float TOAST_HEIGHT = 20;
/// The strip of lot control bars.
inline constexpr float FOOTER_HEIGHT = 54;

// The rescue board
inline constexpr int CHIP_GRID_COLS = 5;
inline constexpr int CHIP_GRID_ROWS = 5;
inline constexpr int SCRATCHES_MAX = CHIP_GRID_COLS * CHIP_GRID_ROWS;
inline constexpr int SCRATCHES_NORMAL = 10;
inline constexpr int SCRATCHES_EXTRA = 5;
/// The price of extra attempts, by how often they were already bought on this trip.
inline constexpr std::array MORE_ATTEMPTS_GLIM_COST{1, 2, 3, 4, 5, 6, 7};
inline constexpr float AUTO_COLLECT_DELAY = 0.7f;
inline constexpr float ANIMAL_REVEAL_DURATION = 1.8f;
inline constexpr float CHIP_SIZE = 30;
inline constexpr float SCRATCH_TOPBAR_HEIGHT = 20;
inline constexpr float SCRATCH_TAB_WIDTH = 50;
inline constexpr float SCRATCH_TAB_HEIGHT = 40;

inline constexpr const char* RATE_ME_PROMPT =
    "Are you enjoying Groova Vivar?\nWe'd love it if you'd rate it\non Google Play!";

// Geometry in points, with the origin at the centre of the screen. Only `Setup` writes it.
inline float WIDTH, HEIGHT, HALF_WIDTH, HALF_HEIGHT;
inline float SAFE_Y_TOP, SAFE_Y_BOTTOM;
inline float NAVBAR_HEIGHT;
inline float PANEL_WIDTH, PANEL_HEIGHT;
inline float POPUP_WIDTH, POPUP_HEIGHT;
/// What a section has above the navigation bar.
inline float SECTION_HEIGHT;
inline float FOOTER_Y;
/// The view of the park, above the footer.
inline float VIVAR_HEIGHT;
inline int LOT_COLS, LOT_ROWS;
inline float LOT_WIDTH, LOT_HEIGHT, LOT_X, LOT_Y, LOT_VISIBLE_HEIGHT;
inline float PEN_Y_RELATIVE_TO_FOOTER;

/// Computes the geometry, once the framework knows the screen.
void Setup();
/// The same for any screen and its safe area, both in points, the latter from the lower left corner.
void Setup(Vector2 screenSize, Rect safeArea);

} // namespace Config
