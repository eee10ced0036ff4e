#pragma once

#include <string>

/// The names of the fonts, and the texts that they draw as currency icons.
namespace KJFonts {

inline const std::string TINY = "GroovaTiny";
/// The tiny font again, from the trophy atlas, so that a garden's labels batch with its statues.
inline const std::string GARDEN_TINY = "Garden_GroovaTiny";
inline const std::string MEDIUM = "GroovaSevenCondensed";
inline const std::string MEDIUM_BOLD = "GroovaSevenCondensedBold";
inline const std::string SMALL = "GroovaFiveCondensed";
inline const std::string SMALL_NARROW = "GroovaFiveCompressed";
inline const std::string SMALL_BOLD = "GroovaFiveCondensedBold";

inline const std::string COIN_CHAR = "\u00AC";
inline const std::string GLIM_CHAR = "\u00BA";
inline const std::string SPACECOIN_CHAR = "\u0089";
inline const std::string MULTIPLY_X_CHAR = "\u00D7";
inline const std::string SPACE_CHAR = "\u00A0";
inline const std::string COIN_WITH_SPACE = SPACE_CHAR + COIN_CHAR;
inline const std::string GLIM_WITH_SPACE = SPACE_CHAR + GLIM_CHAR;
inline const std::string SPACECOIN_WITH_SPACE = SPACE_CHAR + SPACECOIN_CHAR;

/// Registers the seven fonts. Both atlases must be loaded.
void Load();

void LoadFont(const std::string& fontName, float offsetX, float offsetY, float lineHeightOffset, float kerningOffset);

} // namespace KJFonts
