/*
 * Gives SDL's own name for the platform it runs on.
 */
#include "platform/PlatformName.h"

#include <SDL.h>

std::string_view platform::PlatformName() {
    return SDL_GetPlatform();
}
