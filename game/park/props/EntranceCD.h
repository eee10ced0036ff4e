/*
 * Describes the entrance's props as constant data, built through one helper that supplies the
 * shared folder, a centred horizontal anchor and a low default vertical one.
 */
#pragma once

#include "game/catalogue/CollidableData.h"

/// The furniture of the entrance and the walkway.
namespace EntranceCD {

// The name is appended to the folder and may hold subfolders, as in "objects/tree". Rectangles are
// relative to the prop's position.
inline CollidableData Describe(const char* name, QVRect rect, float anchorY = 0.1f) {
    return {.spritePath = std::string("Region/Entrance/") + name, .rect = rect, .anchor = {0.5f, anchorY}};
}

inline const CollidableData topGardenCD = Describe("top_garden", {-24, -32, 48, 44}, 0.8f);
inline const CollidableData garbageCanCD = Describe("objects/garbage", {-5, -1, 10, 4});
inline const CollidableData smallTreeCD = Describe("objects/tree", {-3, -1, 6, 3});
// Blocks x from -63 to -25, which leaves the way through the middle open.
inline const CollidableData archCD = Describe("arch/arch", {-63, -10, 38, 14}, 0.02f);
// Blocks x from 25 to 63, the mirror image of the arch's own span, so the two props together bound
// the passage.
inline const CollidableData archShadowCD = Describe("arch/arch_shadow", {25, 10, 38, 14});
inline const CollidableData elphantTopiCD = Describe("topiaries/elephant", {-13, -2, 26, 13});
inline const CollidableData fountainCD = Describe("fountain/fountain_0", {-15, -3, 30, 15}, 0.3f);
inline const CollidableData entryBuildingCD = Describe("building", {-23, -30, 46, 45}, 0.55f);
inline const CollidableData benchLeftCD = Describe("objects/benchL", {-6, -1, 12, 15});
inline const CollidableData benchRightCD = Describe("objects/benchR", {-6, -1, 12, 15});
inline const CollidableData benchTopCD = Describe("objects/benchT", {-9, -1, 18, 12});
inline const CollidableData benchBottomCD = Describe("objects/benchB", {-9, -2, 18, 8});

} // namespace EntranceCD
