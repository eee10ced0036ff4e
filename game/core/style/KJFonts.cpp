/*
 * Registers the fonts with the atlas manager, which must exist before `Load` runs. They all go
 * through `LoadFont`, which adds the shared shifts in height and line spacing.
 */
#include "game/core/style/KJFonts.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/text/FTextParams.h"

namespace {

constexpr std::string_view GARDEN_PREFIX = "Garden_";
constexpr float LINE_TIGHTENING = 6;
constexpr float GLYPH_DROP = 2;

} // namespace

void KJFonts::Load() {
    for (const std::string& name : {TINY, GARDEN_TINY, SMALL, SMALL_BOLD, SMALL_NARROW, MEDIUM})
        LoadFont(name, 0, 0, 0, 0);
    // Its line height offset comes to 1 - 6 = -5, against -6 for the others.
    LoadFont(MEDIUM_BOLD, 0, 0, 1, 0);
}

void KJFonts::LoadFont(const std::string& fontName, float offsetX, float offsetY, float lineHeightOffset,
                       float kerningOffset) {
    const bool isGardenCopy = fontName.starts_with(GARDEN_PREFIX);
    // "Garden_GroovaTiny" keeps its full name but uses "Garden/GroovaTiny" and
    // "Atlases/Fonts/GroovaTiny".
    const std::string face = isGardenCopy ? fontName.substr(GARDEN_PREFIX.size()) : fontName;
    Vexlo::atlasManager->LoadFont(
        fontName, (isGardenCopy ? "Garden/" : "Fonts/") + face, "Atlases/Fonts/" + face, offsetX, offsetY - GLYPH_DROP,
        {.lineHeightOffset = lineHeightOffset - LINE_TIGHTENING, .kerningOffset = kerningOffset});
}
