#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

/// Takes the player to a web page. This one only reports the address, as the driver wants it.
class UrlOpener : public Service<UrlOpener> {
public:
    virtual ~UrlOpener() = default;

    /// Does nothing for an address that is not http or https, such as an empty one.
    static void Open(const std::string& url);

protected:
    virtual void Launch(const std::string&) {}
};

/// Hands addresses to the desktop's browser.
class BrowserUrlOpener final : public UrlOpener {
protected:
    void Launch(const std::string& url) override;
};

} // namespace platform
