#pragma once

#include "platform/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SdlVideo;

/// Where a player who started the game from the desktop's menu, and has no terminal, is told why it ended. A test
/// brings one of its own, which neither looks for a display nor waits.
class ErrorBox : public Service<ErrorBox> {
public:
    ErrorBox();
    virtual ~ErrorBox();

    /// Whether there is a display to show the box on: one that SDL opens with a driver that shows what it draws. Not
    /// without the address of an X or Wayland display, nor where SDL is told to draw offscreen or nowhere. The
    /// display stays open for the box: a server whose last client has left may start afresh, and refuse the next.
    virtual bool IsDisplayThere();
    /// Shows the line under the title, and returns once the player has closed the box.
    virtual void Show(std::string_view title, std::string_view line);
    /// The line as the box shows it.
    static std::string TextOf(std::string_view line);

private:
    std::unique_ptr<SdlVideo> _video;
};

} // namespace platform
