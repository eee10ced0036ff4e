#include "game/core/save/Ledger.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/core/Saturating.h"

#include <algorithm>
#include <charconv>

Ledger Ledger::Parse(std::string_view text) {
    Ledger ledger;
    for (const std::string_view entry : Split(text, ',')) {
        const auto fields = Split(entry, ':');
        if (fields.size() < 2 || ledger.Contains(fields[0]))
            continue;
        if (const auto count = ParseNumber<int>(fields[1]))
            ledger.Set(fields[0], *count);
    }
    return ledger;
}

std::string Ledger::ToString() const {
    constexpr std::size_t MOST_DIGITS = 11;
    std::size_t most = 0;
    for (const auto& [key, count] : _entries)
        most += key.size() + 2 + MOST_DIGITS;
    std::string text(most, '\0');
    char* next = text.data();
    for (bool isFirst = true; const auto& [key, count] : _entries) {
        if (!std::exchange(isFirst, false))
            *next++ = ',';
        next = std::ranges::copy(key, next).out;
        *next++ = ':';
        next = std::to_chars(next, next + MOST_DIGITS, count).ptr;
    }
    text.resize(next - text.data());
    return text;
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

int& Ledger::Counter(std::string_view key) {
    if (const auto found = _indexes.find(key); found != _indexes.end())
        return _entries[found->second].second;
    _indexes.emplace(key, _entries.size());
    return _entries.emplace_back(key, 0).second;
}
