#pragma once

#include "framework/math/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// Something on the screen, by its centre and size in points.
struct Seen {
    /// A label's text or a sprite's element name; empty for a button.
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;

    Vector2 center() const { return {x, y}; }
    Rect bounds() const { return {x - w / 2, y - h / 2, w, h}; }
};

/// What is visible, back to front. A text and its shadow count as one label, and an empty one as none.
struct View {
    /// Looks at the running game's stages.
    static View OfScreen();

    /// The frontmost one with exactly that text or name, or null.
    const Seen* FindLabel(std::string_view text) const;
    const Seen* FindSprite(std::string_view name) const;
    std::vector<std::string> texts() const;

    std::vector<Seen> labels;
    std::vector<Seen> sprites;
    std::vector<Seen> buttons;
};

} // namespace drive
