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
    // What is no regular file makes way for the log; one that could not be read stays as it is, and this run writes
    // none of it.
    std::string& log = _log->text;
    FileResult read = files.ReadEndOrSetAside(FILE_NAME, MAX_BYTES + 1);
    log = std::move(read.bytes);
    // A longer log is cut to the end that the game would have kept, less the line that the cut went through.
    if (log.size() > MAX_BYTES) {
        const std::size_t cut = log.find('\n');
        log.erase(0, cut == std::string::npos ? cut : cut + 1);
    }
}

void LocalAnalytics::Record(const Event& event) {
    std::string line;
    for (const auto& [key, value] : event.Keyed())
        line += fmt::format("{}={} ", key, ToText(value));
    line.back() = '\n';
    const std::lock_guard lock(_log->mutex);
    std::string& log = _log->text;
    log += line;
    if (log.size() > MAX_BYTES)
        log.erase(0, log.find('\n', log.size() - MAX_BYTES) + 1);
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
    // Nothing depends on the log, so a failed write is left for the next event to make good. The frame copies none of
    // it: the writer takes the lines as they stand when it comes to them, which may be a few more.
    _files.WriteLater(
        FILE_NAME,
        [log = _log] {
            const std::lock_guard lock(log->mutex);
            return log->text;
        },
        MAX_BYTES, FileAccess::Default);
    _hasChanged = false;
    _framesUnwritten = 0;
}

} // namespace platform
