#pragma once

#include "platform/net/Http.h"

#include <limits>

/// The requests that the game waits for. Their handlers run inside `Update` only, so not calling it holds them back.
class WebRequests {
public:
    using Handler = std::function<void(const platform::HttpReply&)>;
    static constexpr float NO_TIMEOUT = std::numeric_limits<float>::infinity();

    WebRequests() = default;
    WebRequests(const WebRequests&) = delete;
    ~WebRequests();

    /// `onReply` is called once. After `timeout` seconds of frame time the request is dropped and counts as failed.
    void Send(const platform::HttpRequest& request, Handler onReply, float timeout = NO_TIMEOUT);
    void Update();

private:
    struct Waiting {
        Handler onReply;
        float timeLeft;
        platform::Http::Id id = 0;
        bool isDone = false;
        platform::HttpReply reply;
    };

    std::list<Waiting> _waiting;
};
