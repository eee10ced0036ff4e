#include "platform/desktop/UrlOpener.h"

#include "platform/Log.h"
#include "platform/host/EventLog.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

bool IsWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

} // namespace

void UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url))
        return;
    EventLog::Report("url", {{"url", url}});
    Get().Launch(url);
}

void BrowserUrlOpener::Launch(const std::string& url) {
    // SDL passes the address as one argument, without a shell, and does not wait for the browser.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log("Could not open the browser: {}", SDL_GetError());
}

} // namespace platform
