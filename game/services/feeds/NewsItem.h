#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One announcement of the news feed.
struct NewsItem {
    /// The newest item among those written for the newest data version that the game has reached. Nothing if there is
    /// none, or if any item is malformed.
    static std::optional<NewsItem> Choose(std::string_view newsFile, int dataVersion);

    int version = 0;
    int minDataVersion = 0;
    std::string title;
    std::string message;
    /// The labels of the two buttons.
    std::string yes;
    std::string no;
    std::string link;
};
