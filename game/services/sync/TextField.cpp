/*
 * Shows a text in a label of limited width and cuts it at one end when it is too wide. The label
 * is also the ruler: `SetText` puts each candidate into it and reads the width back.
 */
#include "game/services/sync/TextField.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/ui/popups/PopupBorderBox.h"

#include <fmt/format.h>

namespace {

constexpr float MARGIN = 4;

// Cuts at code points, so a shortened text has no broken UTF-8 character. The pieces are views
// into `text`, whose memory must outlive them.
std::vector<std::string_view> SplitIntoCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const std::string_view before = text;
        TakeCodePoint(text);
        characters.push_back(before.substr(0, before.size() - text.size()));
    }
    return characters;
}

} // namespace

TextField::TextField(Vector2 size, DualLabel* label, Keep keep)
    : button(AddNew<SimpleButton>("", size.x, size.y, SimpleButtonColor::Orange, TapOn::Press)),
      well(AddNew<PopupBorderBox>(size.x, size.y)),
      label(label),
      _room(size.x - 2 * MARGIN),
      _keep(keep) {
    button->SetAlpha(0);
    button->effectManager = Core::popupEffectManager;
    AddChild(label);
}

void TextField::SetText(std::string_view text) {
    label->SetText(text);
    if (label->textWidth() <= _room)
        return;
    const std::vector<std::string_view> characters = SplitIntoCharacters(text);
    const auto showOnly = [&](std::size_t count) {
        const std::span all(characters);
        label->SetText(_keep == Keep::Start ? fmt::format("{}...", fmt::join(all.first(count), ""))
                                            : fmt::format("...{}", fmt::join(all.last(count), "")));
        return label->textWidth() <= _room;
    };
    std::size_t count = 0;
    // The whole text is known not to fit, so one character at least is left out.
    while (count + 1 < characters.size() && showOnly(count + 1))
        count++;
    // The last try may have been one character too long and is still in the label.
    showOnly(count);
}
