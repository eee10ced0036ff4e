#pragma once

#include <functional>
#include <string>
#include <string_view>

class WebRequests;

/// A file on the content server.
class ContentFeed {
protected:
    ContentFeed(WebRequests& requests, std::string host) : _requests(requests), _host(std::move(host)) {}

    /// False without a content server, and in protected mode.
    bool CanDownload() const;
    /// `onText` is not called when the download fails, or brings more than `replyBytes`.
    void Download(std::string_view path, std::size_t replyBytes, std::function<void(std::string_view)> onText);

private:
    WebRequests& _requests;
    const std::string _host;
};
