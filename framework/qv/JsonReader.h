#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

/// Builds a document from the parser's events, with the members of each object in the order of the text. Each member is
/// appended as it comes, and the names that an object repeats are settled once it closes, so that the work grows with
/// the text and not with the square of an object's members, as it would if each name were first looked for among those
/// before it. A repeated name keeps its first place and its last value, as in the library's own reader.
template <typename Document>
class JsonReader {
public:
    using String = typename Document::string_t;
    using Members = typename Document::object_t;

    /// Null for anything but one well-formed document.
    static Document Read(std::string_view text) {
        Document root;
        JsonReader reader(root);
        return Document::sax_parse(text.begin(), text.end(), &reader) ? std::move(root) : Document();
    }

    // The parser's events.

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(typename Document::number_integer_t value) { return Add(value); }
    bool number_unsigned(typename Document::number_unsigned_t value) { return Add(value); }
    bool number_float(typename Document::number_float_t value, const auto&) { return Add(value); }
    bool string(String& value) { return Add(std::move(value)); }
    /// JSON text has none.
    bool binary(typename Document::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Document::value_t::object); }
    bool key(String& name) {
        _name = std::move(name);
        return true;
    }
    bool end_object() {
        SettleRepeatedNames(*_open.back()->template get_ptr<Members*>());
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Document::value_t::array); }
    bool end_array() {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// Up to this many members, each name is looked for among those before it, which is quicker than a sort.
    static constexpr std::size_t FEW_MEMBERS = 16;

    explicit JsonReader(Document& root) : _root(root) {}

    /// Of the members that share a name, keeps the first in its place with the value of the last.
    static void SettleRepeatedNames(Members& members) {
        if (members.size() < 2 || (members.size() <= FEW_MEMBERS && !HasRepeatedNames(members)))
            return;
        auto& list = AsList(members);
        std::vector<bool> isRepeat(list.size());
        bool hasRepeats = false;
        const std::vector<std::size_t> order = ByName(members);
        for (std::size_t start = 0, end = 0; start < order.size(); start = end) {
            for (end = start + 1; end < order.size() && list[order[end]].first == list[order[start]].first;)
                isRepeat[order[end++]] = true;
            if (end - start > 1) {
                list[order[start]].second = std::move(list[order[end - 1]].second);
                hasRepeats = true;
            }
        }
        if (!hasRepeats)
            return;
        Members settled;
        settled.reserve(static_cast<std::size_t>(std::ranges::count(isRepeat, false)));
        for (std::size_t i = 0; i < list.size(); i++) {
            if (!isRepeat[i])
                AsList(settled).emplace_back(list[i].first, std::move(list[i].second));
        }
        members = std::move(settled);
    }

    static bool HasRepeatedNames(const Members& members) {
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (std::any_of(members.begin(), member, [&](const auto& before) { return before.first == member->first; }))
                return true;
        }
        return false;
    }

    /// The members as they lie, to append one without looking for its name.
    static typename Members::Container& AsList(Members& members) { return members; }
    static const typename Members::Container& AsList(const Members& members) { return members; }

    /// The members' places, sorted by a hash of their names, then by name and by place. A name is compared with
    /// another only when their hashes are equal, so that even names made to collide cost no more than a sort.
    static std::vector<std::size_t> ByName(const Members& members) {
        const auto& list = AsList(members);
        std::vector<std::pair<std::uint64_t, std::size_t>> hashed;
        hashed.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); i++)
            hashed.emplace_back(Hash(list[i].first), i);
        std::ranges::sort(hashed, [&](const auto& a, const auto& b) {
            if (a.first != b.first)
                return a.first < b.first;
            const String& nameA = list[a.second].first;
            const String& nameB = list[b.second].first;
            return nameA == nameB ? a.second < b.second : nameA < nameB;
        });
        std::vector<std::size_t> order;
        order.reserve(hashed.size());
        for (const auto& [hash, i] : hashed)
            order.push_back(i);
        return order;
    }

    /// FNV-1a.
    static std::uint64_t Hash(const String& name) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char symbol : name)
            hash = (hash ^ static_cast<unsigned char>(symbol)) * 0x100000001b3;
        return hash;
    }

    bool Open(typename Document::value_t type) {
        _open.push_back(Place(Document(type)));
        return true;
    }

    bool Add(Document&& value) {
        Place(std::move(value));
        return true;
    }

    /// Each open list or object lies in the one opened before it, which grows only after it has closed, so that the
    /// pointers to them stay good.
    Document* Place(Document&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Document& parent = *_open.back();
        if (auto* list = parent.template get_ptr<typename Document::array_t*>())
            return &list->emplace_back(std::move(value));
        Members& members = *parent.template get_ptr<Members*>();
        return &AsList(members).emplace_back(std::move(_name), std::move(value)).second;
    }

    Document& _root;
    std::vector<Document*> _open;
    String _name;
};
