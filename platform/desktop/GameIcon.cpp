#include "platform/desktop/GameIcon.h"

#include "platform/Resources.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::optional<Image> GameIcon() {
    constexpr std::string_view PICTURE = "Images/AppIcon.png";
    // A test may bring assets of its own. A start that failed may have found none yet.
    const auto file = Resources::IsInstalled() ? Resources::Get().Read(PICTURE) : Resources().Read(PICTURE);
    return file ? DecodePng(*file) : std::nullopt;
}

std::string GameWindowClass() {
    if (const char* hint = std::getenv("SDL_VIDEO_X11_WMCLASS"); hint && *hint)
        return hint;
    std::error_code unreadable;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", unreadable).filename().string();
    return program.empty() ? "groovavivar" : program;
}

} // namespace platform
