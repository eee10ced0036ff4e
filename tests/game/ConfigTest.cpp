/*
 * Checks the layout values derived from a screen size and its safe area. Setup writes them to
 * shared variables, so each test calls it before reading any.
 */
#include "game/core/Config.h"

#include <gtest/gtest.h>

using namespace Config;

TEST(Config, LaysOutAPlainScreen) {
    Config::Setup({180, 320}, {0, 0, 180, 320});
    EXPECT_EQ(
        (std::array{SAFE_Y_TOP, NAVBAR_HEIGHT, PANEL_HEIGHT, POPUP_WIDTH, SECTION_HEIGHT, FOOTER_Y, VIVAR_HEIGHT}),
        (std::array<float, 7>{0, 22, 288, 150, 298, -115, 244}));
    EXPECT_EQ((std::array{LOT_WIDTH, LOT_HEIGHT, LOT_X, LOT_Y, LOT_VISIBLE_HEIGHT, PEN_Y_RELATIVE_TO_FOOTER}),
              (std::array<float, 6>{144, 252, -72, -92, 254, 161}));
}

TEST(Config, KeepsClearOfANotchAndAHomeBar) {
    // The safe area ends at 10 + 365 = 375 of 390, which leaves 15 at the top.
    Config::Setup({180, 390}, {0, 10, 180, 365});
    EXPECT_EQ((std::array{SAFE_Y_TOP, SAFE_Y_BOTTOM, NAVBAR_HEIGHT, VIVAR_HEIGHT, LOT_Y, PEN_Y_RELATIVE_TO_FOOTER}),
              (std::array<float, 6>{15, 3, 25, 311, -124, 194.5f}));
    EXPECT_EQ(LOT_ROWS, 27);
}
