/*
 * Serves two JSON feeds from files of the folder and takes in reports of corrupt saves, which it
 * only prints. One table ties each path to its file and its first content. The constructor writes
 * just the files that are missing, so an edited feed survives a restart.
 */
#include "tools/services/ContentHost.h"

#include <fmt/format.h>

namespace services {
namespace {

// In a raw string \n stays a backslash and an n, which the reader of the JSON turns into a line
// break.
constexpr std::string_view SAMPLE_NEWS = R"({
  "Android": [
    {
      "v": 1,
      "minDataVer": 8,
      "title": "Park News",
      "msg": "Your vivar is online!\nActivate cloud sync under\nOptions, and it will follow\nyou to any device.",
      "yes": "Groovy!",
      "no": "",
      "link": ""
    }
  ]
}
)";

constexpr std::string_view SAMPLE_STORE = R"({
  "v": 1,
  "sp": {"c": 100000, "b": 200, "s": 0},
  "p": {"b": 300, "i": 100, "a": 5, "m": 999, "s": 0},
  "b": [{"a": 10, "s": 0}, {"a": 125, "s": 0}, {"a": 300, "s": 0}, {"a": 600, "s": 0}],
  "c": [{"a": 1000000, "s": 0}, {"a": 250000, "s": 0}, {"a": 500000, "s": 0}],
  "sc": [{"a": 1000, "s": 0}]
}
)";

struct Feed {
    std::string_view path;
    std::string_view file;
    std::string_view sample;
};

constexpr Feed FEEDS[] = {
    {"/news/kj_news_.json", "news.json", SAMPLE_NEWS},
    {"/store/android/kj_store_8.json", "store.json", SAMPLE_STORE},
};

} // namespace

ContentHost::ContentHost(Folder& folder) : _folder(folder) {
    for (const Feed& feed : FEEDS)
        folder.WriteIfMissing(feed.file, feed.sample);
}

std::optional<std::string> ContentHost::Answer(const Request& request) const {
    // Comes before the feeds, because every other POST is refused below.
    if (request.isPost && request.path == "/scripts/kj1_corruptsave.php") {
        Print("Corrupt-save report");
        for (const auto& [name, value] : request.form)
            Print(fmt::format("  {}: {}", name, value));
        return R"({"success":"Reported"})";
    }
    // The whole path must match, not just its beginning.
    const Feed* feed = std::ranges::find(FEEDS, request.path, &Feed::path);
    if (request.isPost || feed == std::end(FEEDS))
        return std::nullopt;
    // A file deleted since the start gives an empty body, not "not found".
    return _folder.ReadText(feed->file);
}

} // namespace services
