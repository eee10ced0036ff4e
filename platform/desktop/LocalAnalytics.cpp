#include "platform/desktop/LocalAnalytics.h"

#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// Events come in bursts, one for each coin that lands, and a write waits for the disk.
constexpr int FRAMES_BEFORE_WRITE = 10 * FrameClock::FRAMES_PER_SECOND;

} // namespace

LocalAnalytics::LocalAnalytics(Files& files) : _files(files) {
    // What is no regular file makes way for the log.
    _log = files.ReadEndOrSetAside(FILE_NAME, MAX_BYTES + 1).bytes;
    // A longer log is cut to the end that the game would have kept, less the line that the cut went through.
    if (_log.size() > MAX_BYTES) {
        const std::size_t cut = _log.find('\n');
        _log.erase(0, cut == std::string::npos ? cut : cut + 1);
    }
}

void LocalAnalytics::Record(const Event& event) {
    for (const auto& [key, value] : event.Keyed())
        _log += fmt::format("{}={} ", key, ToText(value));
    _log.back() = '\n';
    if (_log.size() > MAX_BYTES)
        _log.erase(0, _log.find('\n', _log.size() - MAX_BYTES) + 1);
    _hasChanged = true;
}

void LocalAnalytics::DeliverReplies() {
    for (const PageReply& reply : std::exchange(_lookups, {})) {
        const std::string& url = Settings::Get().links.analyticsPolicy;
        reply(url.empty() ? std::nullopt : std::optional(url));
    }
}

void LocalAnalytics::Flush() {
    if (!_hasChanged || (++_framesUnwritten < FRAMES_BEFORE_WRITE && !_isPaused))
        return;
    // Nothing depends on the log, so a failed write is left for the next event to make good.
    (void)_files.Write(FILE_NAME, _log, MAX_BYTES);
    _hasChanged = false;
    _framesUnwritten = 0;
}

} // namespace platform
