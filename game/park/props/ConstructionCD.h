/*
 * Describes building-site props as constant data: a sprite path, a blocking rectangle relative to
 * the prop's position and, where needed, an anchor or the back layer.
 */
#pragma once

#include "game/catalogue/CollidableData.h"

/// What lies about on building sites.
namespace ConstructionCD {

// Has to stand above the descriptions: their initialisers read it, and these variables are
// initialised in the order they are written.
inline const std::string path = "Region/Construction/";

inline const CollidableData coneCD{.spritePath = path + "cone", .rect = {-5, 0, 10, 6}};
inline const CollidableData diggerCD{.spritePath = path + "digger", .rect = {-30, -20, 60, 30}, .anchor = {0.5f, 0.5f}};
inline const CollidableData bulldozerCD{.spritePath = path + "bulldozer", .rect = {-20, -5, 40, 20}};
inline const CollidableData fallenSignCD{
    .spritePath = path + "fallensign", .rect = {-6, 0, 12, 12}, .shouldBeAtBack = true};
inline const CollidableData pottyCD{.spritePath = path + "potty", .rect = {-8, 0, 16, 8}};
inline const CollidableData fencePostsCD{.spritePath = path + "fence_posts", .rect = {-10, 0, 20, 12}};
inline const CollidableData concreteFlatCD{.spritePath = path + "concrete_flat", .rect = {-10, 0, 20, 12}};
inline const CollidableData wallFlatCD{.spritePath = path + "wall_flat", .rect = {-10, 0, 20, 12}};

} // namespace ConstructionCD
