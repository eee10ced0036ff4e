/*
 * Keeps a pen's decorations in fixed slots and converts them to and from the text that is saved.
 * The position of a field in the text is its slot, so empty fields matter. Codes are turned back
 * into decorations through the shared decorator, which must be set up before a text is parsed.
 */
#include "game/catalogue/items/DecorPenSet.h"

#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/items/Decorator.h"
#include "game/core/GameState.h"

namespace {

bool IsSlot(int index) {
    return index >= 0 && index < DecorPenSet::SLOT_COUNT;
}

} // namespace

void DecorPenSet::SetDecorForIndex(const DecorData* decor, int index) {
    if (IsSlot(index))
        _decorItems[index] = decor;
}

const DecorData* DecorPenSet::GetDecorAtIndex(int index) const {
    return IsSlot(index) ? _decorItems[index] : nullptr;
}

int DecorPenSet::GetNumDecorItems() const {
    return SLOT_COUNT - static_cast<int>(std::ranges::count(_decorItems, nullptr));
}

const DecorData* DecorPenSet::GetRandomItem() const {
    // A decoration that stands in two slots is in the draw twice.
    std::vector filled(_decorItems.begin(), _decorItems.end());
    std::erase(filled, nullptr);
    return QVRandom::GetRandomItem(filled);
}

void DecorPenSet::ParseString(std::string_view decorPenString) {
    _decorItems = {};
    int index = 0;
    for (const std::string_view field : Split(decorPenString, ';')) {
        // Only the first character of a field counts. A fifth field would get index 4, which
        // SetDecorForIndex ignores.
        if (!field.empty())
            SetDecorForIndex(FindItemWithCode(GameState::decorator->allDecorDatasByChar, field.front()), index);
        // Counts empty fields as well, so in "S;;;p" the 'p' lands in slot 3.
        index++;
    }
}

std::string DecorPenSet::GetString() const {
    std::string text;
    for (const DecorData* decor : _decorItems) {
        if (decor)
            text += decor->character;
        text += ';';
    }
    // Each slot has added a semicolon, so there is always one to drop. An empty pen gives ";;;".
    text.pop_back();
    return text;
}
