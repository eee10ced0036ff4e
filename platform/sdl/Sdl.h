#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws "Could not <action>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view action);

/// Owns what SDL has just made, or throws when it could not.
template <typename T>
SdlPtr<T> Own(T* made, std::string_view action) {
    if (!made)
        ThrowSdlError(action);
    return SdlPtr<T>(made);
}

/// Keeps SDL's video system running.
class SdlVideo {
public:
    /// `driver` is one of SDL's names, or null for the desktop's own.
    explicit SdlVideo(const char* driver = nullptr);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();

    /// Whether what is drawn can be seen: SDL draws offscreen or nowhere where it has no display.
    bool isSeen() const;
};

} // namespace platform
