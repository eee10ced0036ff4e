#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Named counters that keep the order in which they were first added, and saturate instead of wrapping.
///
/// Its text, "a:1,b:-2", has no escapes, since every key is a name that the game makes. Ledgers of texts share it.
class Ledger {
public:
    using Entry = std::pair<std::string, int>;
    /// A key and the text of its value, in a ledger's text.
    using TextEntry = std::pair<std::string_view, std::string_view>;

    /// Reads "a:1,b:-2". A broken entry is skipped, and of a repeated key the first holds.
    static Ledger Parse(std::string_view text);
    std::string ToString() const;
    /// Appends one entry as `ToString` writes it, after a comma unless the text is empty.
    static void AppendEntry(std::string& text, std::string_view key, int count);
    static void AppendEntry(std::string& text, std::string_view key, std::string_view value);

    /// The pieces between commas that have a ':', in order: the key before the first ':', and its value up to the
    /// next ':' or the end. They point into `text`.
    static std::vector<TextEntry> SplitEntries(std::string_view text);

    bool Contains(std::string_view key) const { return _indexes.contains(key); }
    /// 0 when absent.
    int Get(std::string_view key) const;
    /// Both return the new value.
    int Set(std::string_view key, int amount);
    int Modify(std::string_view key, int delta);
    void Clear();

    const std::vector<Entry>& entries() const { return _entries; }

private:
    /// Appends the comma, the key and the ':', with room for the value after them. Returns where the value goes.
    static char* AppendKey(std::string& text, std::string_view key, std::size_t valueRoom);

    int& Counter(std::string_view key);

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _indexes;
};
