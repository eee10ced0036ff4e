/*
 * Keeps each request in a list until its reply or its timeout, and then calls its handler from
 * `Update`.
 */
#include "game/services/web/WebRequests.h"

#include "platform/FrameClock.h"

using platform::Http;

WebRequests::~WebRequests() {
    for (const Waiting& waiting : _waiting)
        Http::Get().Cancel(waiting.id);
}

void WebRequests::Send(const platform::HttpRequest& request, Handler onReply, float timeout) {
    Waiting& waiting = _waiting.emplace_back(Waiting{std::move(onReply), timeout});
    // The callback refers to the list's node, which keeps its address while others come and go.
    // `Cancel` must come before the node dies.
    waiting.id = Http::Get().Send(request, [&waiting](platform::HttpReply reply) {
        waiting.isDone = true;
        waiting.reply = std::move(reply);
    });
}

void WebRequests::Update() {
    // Ended requests leave the list before any handler runs, so a handler can send a new request
    // without disturbing the loop.
    std::list<Waiting> ended;
    for (auto next = _waiting.begin(); next != _waiting.end();) {
        const auto waiting = next++;
        waiting->timeLeft -= platform::FrameClock::Get().deltaTime();
        if (waiting->isDone || waiting->timeLeft <= 0) {
            Http::Get().Cancel(waiting->id);
            ended.splice(ended.end(), _waiting, waiting);
        }
    }
    for (const Waiting& waiting : ended)
        waiting.onReply(waiting.reply);
}
