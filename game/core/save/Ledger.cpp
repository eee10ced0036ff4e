/*
 * Turns named counters into text such as "a:1,b:-2" and back. The entries hold the counts in the
 * order they were added, and a map from key to position finds them, so both must change together.
 * Reading and writing counters meet in `Counter`, and both ways to append text meet in
 * `AppendKey`.
 */
#include "game/core/save/Ledger.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/core/Saturating.h"

#include <algorithm>
#include <charconv>

Ledger Ledger::Parse(std::string_view text) {
    Ledger ledger;
    for (const auto& [key, value] : SplitEntries(text)) {
        // Only a key that was stored blocks a later one, so a broken entry does not use up its
        // key.
        if (ledger.Contains(key))
            continue;
        if (const auto count = ParseNumber<int>(value))
            ledger.Set(key, *count);
    }
    return ledger;
}

std::string Ledger::ToString() const {
    std::string text;
    for (const auto& [key, count] : _entries)
        AppendEntry(text, key, count);
    return text;
}

// Room is made for the longest int, "-2147483648" with 11 characters, and then cut to what was
// written: "a:1" grows to 17 characters for b and -2, and ends as the 8 of "a:1,b:-2".
void Ledger::AppendEntry(std::string& text, std::string_view key, int count) {
    constexpr std::size_t MOST_DIGITS = 11;
    char* value = AppendKey(text, key, MOST_DIGITS);
    text.resize(std::to_chars(value, value + MOST_DIGITS, count).ptr - text.data());
}

void Ledger::AppendEntry(std::string& text, std::string_view key, std::string_view value) {
    std::ranges::copy(value, AppendKey(text, key, value.size()));
}

std::vector<Ledger::TextEntry> Ledger::SplitEntries(std::string_view text) {
    std::vector<TextEntry> entries;
    for (const std::string_view entry : Split(text, ',')) {
        const auto fields = Split(entry, ':');
        if (fields.size() >= 2)
            entries.emplace_back(fields[0], fields[1]);
    }
    return entries;
}

// The text may move as it grows, so `key` must not point into it, and the returned pointer holds
// only until the next resize.
char* Ledger::AppendKey(std::string& text, std::string_view key, std::size_t valueRoom) {
    const std::size_t start = text.size();
    const bool isFirst = start == 0;
    text.resize(start + (isFirst ? 0 : 1) + key.size() + 1 + valueRoom);
    char* next = text.data() + start;
    if (!isFirst)
        *next++ = ',';
    next = std::ranges::copy(key, next).out;
    *next++ = ':';
    return next;
}

int Ledger::Get(std::string_view key) const {
    const auto found = _indexes.find(key);
    return found == _indexes.end() ? 0 : _entries[found->second].second;
}

int Ledger::Set(std::string_view key, int amount) {
    return Counter(key) = amount;
}

int Ledger::Modify(std::string_view key, int delta) {
    int& counter = Counter(key);
    return counter = SaturatingAdd(counter, delta);
}

void Ledger::Clear() {
    _entries.clear();
    _indexes.clear();
}

// Adds a missing key with 0. The reference holds only until another key is added, which may move
// the entries.
int& Ledger::Counter(std::string_view key) {
    if (const auto found = _indexes.find(key); found != _indexes.end())
        return _entries[found->second].second;
    // The size before the entry is added is its position.
    _indexes.emplace(key, _entries.size());
    return _entries.emplace_back(key, 0).second;
}
