#pragma once

#include "framework/math/Color.h"

#include <array>
#include <string_view>

/// A choice of lighting for dance parties.
struct PartyLightingType {
    static const std::array<PartyLightingType, 11> allTypes;
    static const PartyLightingType* const Rainbow;
    static const PartyLightingType* const Strobe;
    static const PartyLightingType* const Off;

    /// `Rainbow` when none has that slug.
    static const PartyLightingType* GetLightingTypeWithSlug(std::string_view slug);

    Color color() const;
    float hue() const;

    std::string_view slug;
    unsigned rgb;
};
