/*
 * Edits the line at its end, as UTF-8 bytes. `Paste` trims and hands over to `Type`, which drops
 * control characters and uses `Backspace` to get back within the limit.
 */
#include "platform/host/Keyboard.h"

#include <algorithm>

namespace platform {
namespace {

bool IsControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

bool ContinuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

void Keyboard::Open(std::string text) {
    _text = std::move(text);
    _isOpen = true;
    _wasEnterPressed = false;
}

void Keyboard::Type(std::string_view text) {
    std::ranges::remove_copy_if(text, std::back_inserter(_text), IsControl);
    // Removes whole characters: 253 bytes plus a two-byte letter make 255, and both its bytes go.
    while (_text.size() > MAX_BYTES)
        Backspace();
}

void Keyboard::Paste(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    if (const std::size_t first = text.find_first_not_of(BLANKS); first != text.npos)
        Type(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

void Keyboard::Backspace() {
    // Continuation bytes go first, then the byte that leads the character.
    while (!_text.empty() && ContinuesCharacter(_text.back()))
        _text.pop_back();
    if (!_text.empty())
        _text.pop_back();
}

} // namespace platform
