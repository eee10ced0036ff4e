/*
 * Fetches one file from the content server on behalf of a feed class, which asks CanDownload first
 * and then gives Download a path and a callback for the text.
 */
#include "game/services/feeds/ContentFeed.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/core/records/SettingsData.h"
#include "game/services/web/WebRequests.h"

#include <fmt/format.h>

bool ContentFeed::CanDownload() const {
    // Download does not repeat this test, so each feed has to make it before calling.
    return !_host.empty() && !Core::settingsData->toddlerModeOn;
}

void ContentFeed::Download(std::string_view path, std::size_t replyBytes,
                           std::function<void(std::string_view)> onText) {
    // The number keeps caches from answering.
    const std::string url = fmt::format("{}{}?t={}", _host, path, QVRandom::Int(99'999'999));
    _requests.Send({.url = url, .replyBytes = replyBytes},
                   [onText = std::move(onText)](const platform::HttpReply& reply) {
                       if (reply)
                           onText(*reply);
                   });
}
