/*
 * Holds a constant table that tells how the kinds of vehicle are assembled, and finds an entry by
 * its type. What an entry leaves out takes the default of the struct, so a vehicle without rotors
 * has an empty list and one without a sway has an amplitude of 0.
 */
#include "game/park/lots/travel/AircraftModel.h"

#include <algorithm>

namespace {

using enum AircraftType;

// Bases are fractions of the body's size. On a body 40 wide and 30 high, TOP_LEFT is (-20, 30), so
// a rotor with the offset {13, -3} has its hub at (-7, 27). With ORIGIN the size of the picture
// has no influence.
constexpr Vector2 ORIGIN{0, 0}, TOP_LEFT{-0.5f, 1}, TOP_RIGHT{0.5f, 1};

AircraftModel::Rotor Tail(float x, float y) {
    return {.blades = "tail_blades", .base = TOP_LEFT, .offset = {x, y}, .isUpright = true};
}

// clang-format off
const AircraftModel MODELS[] = {
    {.type = Balloon, .body = "Helipad/balloon/balloon", .bodyOffset = {0, -2},
     .swayX = {3, 0.2f}, .swayY = {2, 1},
     .shadow = "Helipad/balloon/shadow"},
    {.type = Ultralight, .body = "Helipad/ultralight/ultralight", .bodyOffset = {0, -2},
     .rotors = {{"top_blades", TOP_LEFT, {9, -3}}, Tail(24, -7)},
     .shadow = "Helipad/ultralight/shadow"},
    {.type = SmallHeli, .body = "Helipad/smallchopper/small", .bodyOffset = {0, -2},
     .rotors = {{"top_blades", TOP_LEFT, {13, -3}}, Tail(34, -12)},
     .shadow = "Helipad/smallchopper/shadow"},
    {.type = LargeHeli, .body = "Helipad/largechopper/large", .bodyOffset = {0, -2},
     .rotors = {{"top_blades_big", TOP_LEFT, {17, -3}}, Tail(45, -11)},
     .shadow = "Helipad/largechopper/shadow"},
    {.type = DualRotor, .body = "Helipad/dualrotor/dualrotor", .bodyOffset = {0, -3},
     .rotors = {{"top_blades_big", TOP_LEFT, {11, -5}}, {"top_blades_big", TOP_RIGHT, {-7, -3}, -1}},
     .shadow = "Helipad/dualrotor/shadow"},
    {.type = Blimp, .body = "Helipad/blimp/blimp", .bodyOffset = {0, -2},
     .swayX = {2, 0.1f}, .swayY = {3, 0.5f},
     .shadow = "Helipad/blimp/shadow"},
    {.type = Warper, .body = "Helipad/warper/warper",
     .rotors = {{"top_blades", TOP_LEFT, {22.5f, -1}}}, .swayX = {2, 0.5f}, .swayY = {1, 7},
     .shadow = "Helipad/warper/shadow"},
    {.type = Timeboni, .body = "Helipad/timeboni/timeboni",
     .rotors = {{"top_blades", TOP_LEFT, {23.5f, -3}}}, .swayX = {2, 0.5f}, .swayY = {1, 2},
     .shadow = "Helipad/timeboni/shadow"},
    {.type = FiftySeven, .body = "Helipad/fiftyseven/fiftyseven", .bodyOffset = {-3, -2},
     .rotors = {{"top_blades", ORIGIN, {-4.5f, 15}}},
     .shadow = "Helipad/fiftyseven/shadow", .shadowOffset = {-3, -2}, .shadowAnchorY = 0},
    {.type = Gondola, .body = "Helipad/gondola/gondola", .bodyOffset = {1, -2},
     .rotors = {{"top_blades", ORIGIN, {1.5f, 32}}},
     .shadow = "Helipad/gondola/shadow", .shadowOffset = {1, -4}, .shadowAnchorY = 0},
    {.type = MoonRocket, .body = "LaunchPad/moon/rocket", .hasExhaust = true,
     .shadow = "LaunchPad/moon/rocket_shadow", .shadowOffset = {0, 7}},
    {.type = MarsRocket, .body = "LaunchPad/mars/rocket", .bodyOffset = {-1, 6}, .hasExhaust = true,
     .shadow = "LaunchPad/mars/rocket_shadow", .shadowOffset = {-1, 6}},
};
// clang-format on

} // namespace

// The result of the search is dereferenced unchecked, so a new type needs an entry in the table
// before it is looked up. The reference stays valid while the program runs. The table holds
// vectors and is built at start-up, so static initialisers in other files must not call this.
const AircraftModel& AircraftModel::Of(AircraftType type) {
    return *std::ranges::find(MODELS, type, &AircraftModel::type);
}
