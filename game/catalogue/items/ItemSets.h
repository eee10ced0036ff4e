#pragma once

#include "game/catalogue/items/ItemData.h"
#include "game/core/Config.h"

#include <string>
#include <string_view>
#include <vector>

/// How many there are of each item of a catalogue. Counts and the total saturate.
///
/// The order of the entries decides which animal wears which hat, so it is kept steady: an entry never moves, and a
/// new one takes the place that was freed last.
template <typename Item>
class ItemSet {
public:
    struct Entry {
        const Item* item;
        int count;
    };

    /// Replaces the contents with a text such as "S2;c1". Entries that are broken, unknown or repeated are skipped.
    void ParseString(std::string_view text);
    std::string GetString() const;

    /// A count stops at 0, which removes the entry.
    void ModifyCount(const Item* item, int delta);
    void ResetCounts() { *this = {}; }
    int GetCount(const Item* item) const;
    int GetTotalCount() const;

    std::vector<Entry> GetEntries() const;
    /// Each item as often as it is counted, but no more than `limit` in all: a count can be in the billions.
    std::vector<const Item*> GetList(int limit) const;

private:
    /// A free place has no item.
    std::vector<Entry> _places;
    std::vector<std::size_t> _freePlaces;
};

class HatSet : public ItemSet<HatData> {
public:
    void ModifyHatCount(const HatData* hat, int delta) { ModifyCount(hat, delta); }
    /// The hats that a pen's animals wear, in their order.
    std::vector<const HatData*> GetHatDataList() const { return GetList(Config::MAX_ANIMALS_PER_PEN); }
};

class DecorSet : public ItemSet<DecorData> {
public:
    void ModifyDecorCount(const DecorData* decor, int delta) { ModifyCount(decor, delta); }
};

class ToySet : public ItemSet<ToyData> {
public:
    void ModifyToyCount(const ToyData* toy, int delta) { ModifyCount(toy, delta); }
};
