/*
 * Keeps counted items in a list of places and converts it to and from save text. Items are
 * compared by address, so they have to be the pointers held by the catalogues in `GameState`,
 * which must be filled before any text is parsed. Removing an item empties its place and notes the
 * index for reuse, so the other entries stay put. The saved text leaves empty places out but keeps
 * the order.
 */
#include "game/catalogue/items/ItemSets.h"

#include "framework/qv/QVListExtensions.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"

namespace {

template <typename Item>
const std::map<char, const Item*>& CatalogueOf() {
    if constexpr (std::same_as<Item, HatData>)
        return GameState::hatter->allHatDatasByChar;
    else if constexpr (std::same_as<Item, DecorData>)
        return GameState::decorator->allDecorDatasByChar;
    else
        return GameState::toyManager->allToyDatasByChar;
}

} // namespace

template <typename Item>
void ItemSet<Item>::ParseString(std::string_view text) {
    ResetCounts();
    for (const std::string_view field : Split(text, ';')) {
        if (field.empty())
            continue;
        // The first character is the code even when it is a digit: for hats, "81" is one Backwards
        // Cap, not eighty-one of something.
        const Item* item = FindItemWithCode(CatalogueOf<Item>(), field.front());
        const std::optional<int> count = ParseNumber<int>(field.substr(1));
        // For a repeated item the first entry counts: "S2;S5" gives 2.
        if (item && count && std::ranges::find(_places, item, &Entry::item) == _places.end())
            _places.push_back({item, *count});
    }
}

template <typename Item>
std::string ItemSet<Item>::GetString() const {
    std::string text;
    for (const auto& [item, count] : GetEntries()) {
        if (!text.empty())
            text += ';';
        text += item->character;
        text += std::to_string(count);
    }
    return text;
}

template <typename Item>
void ItemSet<Item>::ModifyCount(const Item* item, int delta) {
    // A free place holds a null item, so a null would match it in the search below.
    if (!item)
        return;
    if (const auto place = std::ranges::find(_places, item, &Entry::item); place != _places.end()) {
        place->count = SaturatingAdd(place->count, delta);
        if (place->count <= 0) {
            *place = {nullptr, 0};
            // Erasing the place instead would shift later entries and make the stored indices
            // wrong.
            _freePlaces.push_back(place - _places.begin());
        }
    } else if (delta > 0) {
        // With S, c and t in places 0 to 2, removing S and then c makes the next new item take
        // place 1.
        Entry& entry = _freePlaces.empty() ? _places.emplace_back() : _places[Pop(_freePlaces)];
        entry = {item, delta};
    }
}

template <typename Item>
int ItemSet<Item>::GetCount(const Item* item) const {
    const auto place = std::ranges::find(_places, item, &Entry::item);
    return place == _places.end() ? 0 : place->count;
}

template <typename Item>
int ItemSet<Item>::GetTotalCount() const {
    // Summed in 64 bits, as two counts of 2'000'000'000 already overflow an int.
    std::int64_t total = 0;
    for (const Entry& entry : _places)
        total += entry.count;
    return SaturateToInt(total);
}

template <typename Item>
auto ItemSet<Item>::GetEntries() const -> std::vector<Entry> {
    std::vector<Entry> entries = _places;
    std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
    return entries;
}

template <typename Item>
std::vector<const Item*> ItemSet<Item>::GetList(int limit) const {
    std::vector<const Item*> list;
    for (const auto& [item, count] : _places) {
        // Free places add nothing, their count being 0. "S2;c2" with a limit of 3 gives S, S, c.
        for (int i = 0; i < count && std::ssize(list) < limit; i++)
            list.push_back(item);
    }
    return list;
}

// The member templates are defined in this source file, so each item type used elsewhere has to be
// instantiated here.
template class ItemSet<HatData>;
template class ItemSet<DecorData>;
template class ItemSet<ToyData>;
