/*
 * Reads activation codes out of links, and opens a stored link once. `checkUrl` moves the link
 * from the key-value store into two handlers held by `storeSaved`: one opens it, the other puts it
 * back if the wait is dropped.
 */
#include "game/services/sync/URLScheme.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/services/sync/CloudManager.h"
#include "platform/storage/KeyValueStore.h"

namespace {

constexpr std::string_view STORED_LINK_KEY = "URLScheme_url";

std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty())
            pieces.push_back(piece);
        // The last piece has no separator behind it, and the minimum keeps the cut within the
        // text.
        text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    }
    return pieces;
}

} // namespace

std::vector<std::string> URLScheme::ReadCodes(std::string_view url) {
    const auto halves = NonEmptyPieces(url, "://");
    if (halves.size() != 2)
        return {};
    const auto pieces = NonEmptyPieces(halves[1], "/");
    std::vector<std::string> codes;
    for (std::size_t i = 0; i + 1 < pieces.size(); i++) {
        if (ToLower(pieces[i]) == "register")
            codes.emplace_back(pieces[i + 1]);
    }
    return codes;
}

void URLScheme::checkUrl(OnceSaved& storeSaved) {
    platform::KeyValueStore& store = platform::KeyValueStore::Get();
    if (!store.HasKey(STORED_LINK_KEY))
        return;
    const std::string url = store.GetString(STORED_LINK_KEY);
    // Both handlers carry their own copy of the link, because the stored one is deleted below.
    storeSaved.AfterNextWrite([url] { CloudManager::HandleURL(url); },
                              [url] { platform::KeyValueStore::Get().SetString(STORED_LINK_KEY, url); });
    store.DeleteKey(STORED_LINK_KEY);
    store.SaveLater();
    storeSaved.HandleWrite();
}

void URLScheme::KeepWaitingLink(OnceSaved& storeSaved) {
    // What waits is dropped, which puts the link back.
    storeSaved.HandleReplaced(false);
}
