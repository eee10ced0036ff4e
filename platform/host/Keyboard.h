#pragma once

#include "platform/Service.h"

#include <string>
#include <string_view>

namespace platform {

/// One line of text that the player edits. The game opens it and reads it; the host feeds it while it is open.
class Keyboard final : public Service<Keyboard> {
public:
    /// The longest e-mail address.
    static constexpr std::size_t MAX_BYTES = 254;

    void Open(std::string text);
    void Close() { _isOpen = false; }
    bool isOpen() const { return _isOpen; }
    const std::string& text() const { return _text; }
    /// Whether Enter was pressed since the last call.
    bool TakeEnter() { return std::exchange(_wasEnterPressed, false); }

    /// Appends UTF-8 text, less its control characters and whatever does not fit.
    void Type(std::string_view text);
    /// As `Type`, without the blanks that a selection tends to catch at its ends.
    void Paste(std::string_view text);
    void Backspace();
    void PressEnter() { _wasEnterPressed = true; }

private:
    std::string _text;
    bool _isOpen = false;
    bool _wasEnterPressed = false;
};

} // namespace platform
