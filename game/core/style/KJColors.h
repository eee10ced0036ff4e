/*
 * Names the interface's colours as compile-time constants, so that code that shares a colour takes
 * it from one place. The four numbers are red, green, blue and alpha, from 0 to 1.
 */
#pragma once

#include "framework/qv/QVColor.h"

/// The palette of the whole interface.
namespace KJColors {

inline constexpr Color COIN{1, 0.9f, 0.1f, 1};
// Worked out at compile time, so `GetColorFromHex` has to stay constexpr.
inline constexpr Color COIN_SHADOW = QVColor::GetColorFromHex(0x823E16);
inline constexpr Color SPACECOIN{0.85f, 0.95f, 1, 1};
inline constexpr Color SPACECOIN_SHADOW{0, 0, 0.3f, 0.2f};
inline constexpr Color WAKE_UP_BONUS{1, 0.9f, 0.5f, 1};
inline constexpr Color GLIM{0.94f, 0.98f, 1, 1};
inline constexpr Color GLIM_SHADOW{0, 0.05f, 0.1f, 0.2f};

inline constexpr Color POPUP_BROWN{0.4f, 0.3f, 0.1f, 1};
// With an alpha of 0, ordinary blending shows nothing of it, whatever the other three numbers are.
inline constexpr Color POPUP_BROWN_SHADOW{0.2f, 0.1f, 0.05f, 0};
inline constexpr Color NO_SHADOW{0, 0, 0, 0};
inline constexpr Color POPUP_PURPLE{0.4f, 0.1f, 0.3f, 1};
inline constexpr Color POPUP_GREEN{0.15f, 0.3f, 0.1f, 1};
inline constexpr Color SPEECH_BG{0.94f, 0.98f, 1, 1};
// The same numbers as `POPUP_BROWN`, but a separate constant: changing one leaves the other as it
// is.
inline constexpr Color SPEECH_TEXT{0.4f, 0.3f, 0.1f, 1};
inline constexpr Color SPEECH_TEXT_SHADOW{0.2f, 0.1f, 0.05f, 0.1f};

inline constexpr Color TEXT_SHADOW{0, 0, 0, 0.3f};
// Differs from `TEXT_SHADOW` only in alpha.
inline constexpr Color TEXT_SHADOW_LIGHT{0, 0, 0, 0.2f};
inline constexpr Color TEXT_INPUT{0.5f, 0.4f, 0.2f, 1};
inline constexpr Color TEXT_INPUT_SHADOW{0.3f, 0.2f, 0.15f, 0};
inline constexpr Color TEXT_TIME_BLUE = QVColor::GetColorFromHex(0x00DEFF);
inline constexpr Color TEXT_TIME_BLUE_LIGHT{0.7f, 0.95f, 1, 1};
inline constexpr Color TEXT_COIN_YELLOW = QVColor::GetColorFromHex(0xFFD800);
inline constexpr Color TEXT_COIN_YELLOW_LIGHT{1, 1, 0.6f, 1};
inline constexpr Color TEXT_FREED_GREEN = QVColor::GetColorFromHex(0xA3FEA0);
inline constexpr Color LIGHT_YELLOW{1, 1, 0.7f, 1};

inline constexpr Color SLEEP_TINT{0.65f, 0.6f, 0.75f, 1};
inline constexpr Color GROOVA_TINT{0.4f, 0.4f, 0.52f, 1};
inline constexpr Color SPACE_REQUESTS{1, 0.8f, 0.25f, 1};

} // namespace KJColors
