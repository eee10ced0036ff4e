#include "platform/desktop/ErrorBox.h"

#include "platform/desktop/X11Box.h"
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include <string>

namespace platform {

ErrorBox::ErrorBox() = default;

ErrorBox::~ErrorBox() = default;

bool ErrorBox::IsDisplayThere() {
    // With no address there is nothing to open, and SDL would complain of each kind of display that it tries.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
    try {
        _video = std::make_unique<SdlVideo>();
    } catch (const std::runtime_error&) {
        return false;
    }
    return _video->isSeen();
}

void ErrorBox::Show(std::string_view title, std::string_view line) {
    const std::string text = TextOf(line);
    // SDL's own box on X has neither the game's window class nor its icon, and a task bar shows it nameless.
    if (SDL_getenv("DISPLAY") && ShowX11Box(title, text))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), text.c_str(), nullptr);
}

std::string ErrorBox::TextOf(std::string_view line) {
    // The box is as wide as its longest line, and a line that names a file in a deep folder can be wider than the
    // display: what is wrong then goes below the name.
    constexpr std::size_t LONG_LINE = 64;
    std::string text(line);
    if (const std::size_t colon = text.find(": "); text.size() > LONG_LINE && colon != std::string::npos)
        text.replace(colon, 2, ":\n");
    return text;
}

} // namespace platform
