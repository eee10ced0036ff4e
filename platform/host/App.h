#pragma once

#include "platform/Graphics.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// What a host runs. Constructing it starts it; every service is installed by then, and outlives it.
class App {
public:
    virtual ~App() = default;

    virtual void RunFrame() = 0;
    /// The picture of the last frame, good until the next call of any method.
    virtual Scene scene() = 0;

    /// Pauses and resumes alternate, and no frame runs between them.
    virtual void HandlePause() = 0;
    virtual void HandleResume() = 0;
    /// The last call. A pause comes before it, and the requests that it sends get the same moment as the pause's.
    virtual void HandleQuit() = 0;
    /// A link that the app was started with, or that was opened while it ran.
    virtual void OpenLink(const std::string& url) = 0;
};

using AppFactory = std::function<std::unique_ptr<App>()>;

} // namespace platform
