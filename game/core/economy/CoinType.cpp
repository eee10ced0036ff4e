/*
 * Holds a fixed table of tokens, built at compile time, and the named pointers into it. Since a
 * pointer refers to a table entry, code can tell tokens apart by address. The particle colours are
 * spans over the arrays here, whose static storage keeps them valid for the whole run.
 */
#include "game/core/economy/CoinType.h"

namespace {

constexpr Color YELLOW{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color WHITE = Color::white;
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color PINK{1, 0.3f, 0.9f};

constexpr Color COLORS_1[] = {YELLOW, WHITE};
constexpr Color COLORS_5[] = {YELLOW, WHITE, BLUE};
constexpr Color COLORS_10[] = {YELLOW, WHITE, GREEN};
constexpr Color COLORS_25[] = {YELLOW, WHITE, PINK};
constexpr Color COLORS_100[] = {YELLOW, WHITE, RED, BLUE, GREEN};
constexpr Color COLORS_1000[] = {WHITE, WHITE, YELLOW, WHITE, RED, BLUE, GREEN};
constexpr Color COLORS_GLIM[] = {{0.2f, 0.3f, 1}, {0.4f, 0.5f, 1}};

} // namespace

// An entry's `index` repeats its position, and the named pointers below use that position too:
// "25" stands at 4, has index 4 and is `Coin25`. Inserting or moving an entry means changing all
// three.
constinit const std::array<CoinType, 8> CoinType::allCoinTypes{{
    {"None", 0, 0, {}},
    {"1", 1, 1, COLORS_1},
    {"5", 5, 2, COLORS_5},
    {"10", 10, 3, COLORS_10},
    {"25", 25, 4, COLORS_25},
    {"100", 100, 5, COLORS_100},
    {"1000", 1000, 6, COLORS_1000},
    {"Glim1", -1, 7, COLORS_GLIM},
}};

constinit const CoinType* const CoinType::None = &allCoinTypes[0];
constinit const CoinType* const CoinType::Coin1 = &allCoinTypes[1];
constinit const CoinType* const CoinType::Coin5 = &allCoinTypes[2];
constinit const CoinType* const CoinType::Coin10 = &allCoinTypes[3];
constinit const CoinType* const CoinType::Coin25 = &allCoinTypes[4];
constinit const CoinType* const CoinType::Coin100 = &allCoinTypes[5];
constinit const CoinType* const CoinType::Coin1000 = &allCoinTypes[6];
constinit const CoinType* const CoinType::Glim1 = &allCoinTypes[7];
