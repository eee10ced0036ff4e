/*
 * Keeps gift ids in order of arrival without repeats, and turns them into a text and back.
 */
#include "game/core/records/ReceivedGifts.h"

#include "platform/net/Url.h"

#include <algorithm>

void ReceivedGifts::ParseString(std::string_view text) {
    _ids.clear();
    while (!text.empty()) {
        // Without a further comma the search gives npos, which is cut to the length of the text,
        // so the last id takes all that is left and the loop ends.
        const std::size_t comma = std::min(text.find(','), text.size());
        const std::string id = platform::PercentDecode(text.substr(0, comma));
        text.remove_prefix(std::min(comma + 1, text.size()));
        if (!id.empty())
            Add(id);
    }
}

std::string ReceivedGifts::GetString() const {
    std::string text;
    for (const std::string& id : _ids) {
        if (!text.empty())
            text += ',';
        text += platform::PercentEncode(id);
    }
    return text;
}

bool ReceivedGifts::Holds(std::string_view id) const {
    return std::ranges::find(_ids, id) != _ids.end();
}

void ReceivedGifts::Add(const std::string& id) {
    if (Holds(id))
        return;
    // Makes room before adding: of 256 ids the oldest is erased, and the new one brings the 255
    // back to 256.
    if (_ids.size() >= MAX_COUNT)
        _ids.erase(_ids.begin(), _ids.end() - (MAX_COUNT - 1));
    _ids.push_back(id);
}

void ReceivedGifts::Remove(std::string_view id) {
    std::erase(_ids, id);
}

void ReceivedGifts::RemoveIf(const std::function<bool(const std::string& id)>& isGone) {
    std::erase_if(_ids, isGone);
}
