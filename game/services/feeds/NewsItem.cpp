/*
 * Reads the announcements under "Android" in the news file and keeps the best one that the given
 * data version allows.
 */
#include "game/services/feeds/NewsItem.h"

#include "game/services/web/ReplyReader.h"

#include <climits>

namespace {

/// More than a screen can hold. Laying out megabytes would stall the game.
constexpr std::size_t MAX_SHOWN_BYTES = 2000;

NewsItem ReadItem(const ReplyReader& item) {
    const auto shown = [&](std::string_view key) { return item.Text(key).substr(0, MAX_SHOWN_BYTES); };
    // An item without a minimum data version gets the highest int, which keeps it from being
    // chosen.
    return {item.Int("v").value_or(0),
            item.Int("minDataVer").value_or(INT_MAX),
            shown("title"),
            shown("msg"),
            shown("yes"),
            shown("no"),
            item.Text("link")};
}

} // namespace

std::optional<NewsItem> NewsItem::Choose(std::string_view newsFile, int dataVersion) {
    // Pairs compare their first part first, so an item for data version 5 with version 1 beats one
    // for data version 3 with version 9. On a tie the earlier item stays.
    const auto rank = [](const NewsItem& item) { return std::pair(item.minDataVersion, item.version); };
    const ReplyReader file(newsFile);
    std::optional<NewsItem> chosen;
    for (const ReplyReader& element : file.Objects("Android")) {
        NewsItem item = ReadItem(element);
        if (item.minDataVersion <= dataVersion && (!chosen || rank(item) > rank(*chosen)))
            chosen = std::move(item);
    }
    return file.isSound() ? chosen : std::nullopt;
}
