#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The ids of the gifts that the park was granted and that may still wait at the service, oldest first: a gift that the
/// service delivers again is acknowledged again, and not granted again.
///
/// Its text is the ids as they travel in a request's path, percent-encoded, joined by ",".
class ReceivedGifts {
public:
    /// Twice as many as the largest inbox reply can bring, of some 130 gifts.
    static constexpr std::size_t MAX_COUNT = 256;

    /// Replaces the contents. Empty and repeated ids are skipped, and of too many the newest are kept.
    void ParseString(std::string_view text);
    std::string GetString() const;

    bool Holds(std::string_view id) const;
    /// The oldest leaves when there are too many. An id held already stays where it is.
    void Add(const std::string& id);
    void Remove(std::string_view id);
    void RemoveIf(const std::function<bool(const std::string& id)>& isGone);
    bool empty() const { return _ids.empty(); }

private:
    std::vector<std::string> _ids;
};
