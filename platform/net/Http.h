#pragma once

#include "platform/Service.h"
#include "platform/host/BackgroundWork.h"
#include "platform/net/Url.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace platform {

struct HttpRequest {
    std::string url;
    /// With fields it is a POST, and without them a GET.
    Form form;
    /// Quitting waits a moment for it.
    bool shouldDelayQuit = false;
    /// The longest reply that this kind of request can really hold. A longer one is refused as it arrives, and ends as
    /// a transport error. `Http::Limits::replyBytes` bounds it too.
    std::size_t replyBytes = SIZE_MAX;
};

/// The body of a complete reply with a 2xx status; nothing after any kind of transport error.
using HttpReply = std::optional<std::string>;

/// Runs requests side by side without blocking a frame. They go on while the game is paused. Redirects are not
/// followed.
class Http final : public Service<Http>, public BackgroundWork {
public:
    using Id = int;

    /// Beyond any of these a request ends as a transport error.
    struct Limits {
        std::chrono::milliseconds silence = std::chrono::seconds(12);
        std::chrono::milliseconds duration = std::chrono::seconds(90);
        /// The ceiling of every request's own `replyBytes`.
        std::size_t replyBytes = 8 << 20;
    } limits;

    Http();
    ~Http();

    /// Nothing leaves before the next `Poll`. `onReply` is called once, at the start of a later frame.
    Id Send(const HttpRequest& request, std::function<void(HttpReply)> onReply = {});
    /// Drops a request, finished or not, without calling back.
    void Cancel(Id id);

    void Poll() override;
    void DeliverReplies() override;
    bool isBusy() const override;
    bool hasReplies() const override;
    bool shouldDelayQuit() const override;

private:
    class Library;
    class Transfer;

    /// Started by the first request.
    std::unique_ptr<Library> _library;
    std::list<Transfer> _transfers;
    Id _lastId = 0;
};

} // namespace platform
