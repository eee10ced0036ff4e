#pragma once

#include "platform/Service.h"

#include <string_view>

namespace platform {

/// Where a player who started the game from the desktop's menu, and has no terminal, is told why it ended. A test
/// brings one of its own, which neither looks for a display nor waits.
class ErrorBox : public Service<ErrorBox> {
public:
    ErrorBox() = default;
    virtual ~ErrorBox() = default;

    /// Whether there is a display to show the box on: one that SDL opens with a driver that shows what it draws. Not
    /// without the address of an X or Wayland display, nor where SDL is told to draw offscreen or nowhere.
    virtual bool IsDisplayThere() const;
    /// Shows the line under the title, and returns once the player has closed the box.
    virtual void Show(std::string_view title, std::string_view line) const;
};

} // namespace platform
