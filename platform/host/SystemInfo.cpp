/*
 * Reports the version set at build time and the first of SDL's preferred locales.
 */
#include "platform/host/SystemInfo.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::string AppVersion() {
    return VIVAR_VERSION;
}

std::string LocaleName() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // A language without a country counts as no locale.
    if (!locale || !locale->language || !locale->country)
        return {};
    return std::string(locale->language) + "-" + locale->country;
}

} // namespace platform
