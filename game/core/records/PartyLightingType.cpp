/*
 * Holds the fixed table of party lightings, finds an entry by its slug, and works out colour and
 * hue from the entry's packed RGB value at each call.
 */
#include "game/core/records/PartyLightingType.h"

#include "framework/qv/QVColor.h"

constinit const std::array<PartyLightingType, 11> PartyLightingType::allTypes{{
    {"Rainbow", 0xFFFFFF},
    {"Strobe", 0x000000},
    {"Red", 0xFF3333},
    {"Green", 0x44FF33},
    {"Blue", 0x3344FF},
    {"Yellow", 0xFFFF66},
    {"Purple", 0xCC33FF},
    {"Pink", 0xFF66AA},
    {"Orange", 0xFF9933},
    {"Cyan", 0x66FFFF},
    {"Off", 0xFFFFFF},
}};

// These point into the table by position, so reordering it means changing the indices 0, 1 and 10
// here.
constinit const PartyLightingType* const PartyLightingType::Rainbow = &allTypes[0];
constinit const PartyLightingType* const PartyLightingType::Strobe = &allTypes[1];
constinit const PartyLightingType* const PartyLightingType::Off = &allTypes[10];

// Never null, so callers can read the result's slug unchecked.
const PartyLightingType* PartyLightingType::GetLightingTypeWithSlug(std::string_view slug) {
    const auto found = std::ranges::find(allTypes, slug, &PartyLightingType::slug);
    return found == allTypes.end() ? Rainbow : &*found;
}

Color PartyLightingType::color() const {
    return QVColor::GetColorFromHex(rgb);
}

float PartyLightingType::hue() const {
    return QVColor::HSLFromColor(color()).h;
}
