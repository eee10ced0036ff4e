/*
 * Runs requests through one curl multi handle, without threads of its own code. Send adds a
 * transfer, Poll moves the bytes and ends what is complete or overdue, and DeliverReplies removes
 * ended transfers and calls their handlers. A transfer is over once its curl handle is null, and
 * its reply then waits inside it until it is delivered or cancelled.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {

using Clock = std::chrono::steady_clock;

// Curl's global state and what the transfers share. Each transfer keeps a reference to it, so it
// must outlive them.
class Http::Library {
public:
    Library() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Otherwise a long form would wait for the server's permission.
        headers = curl_slist_append(nullptr, "Expect:");
    }
    Library(const Library&) = delete;
    ~Library() {
        curl_slist_free_all(headers);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    curl_slist* headers;
};

/// One request, from its start until its reply has been handed over.
class Http::Transfer {
public:
    Transfer(Id id, const Library& library, const Limits& limits, const HttpRequest& request)
        : id(id),
          shouldDelayQuit(request.shouldDelayQuit),
          _library(library),
          _limits(limits),
          _replyBytes(std::min(request.replyBytes, limits.replyBytes)) {
        Configure(request);
        // A transfer that cannot be added counts as ended without a reply, so its handler still
        // hears of the failure from DeliverReplies.
        if (curl_multi_add_handle(_library.multi, handle) != CURLM_OK)
            Stop();
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { Stop(); }

    bool isRunning() const { return handle != nullptr; }

    // The status must be read before Stop frees the handle. A 204 gives an empty string, whereas a
    // 302 or a 404 gives no reply at all.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK && status / 100 == 2)
            reply = std::move(_body);
        Stop();
    }

    // Needs a running transfer. Progress is a change in the bytes sent and received since the last
    // check, so with the default limits 12 s without a byte end a request, and 90 s end even one
    // that still moves.
    void StopIfOverdue() {
        const auto now = Clock::now();
        curl_off_t bytesSent = 0;
        curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &bytesSent);
        const std::size_t bytesMoved = static_cast<std::size_t>(bytesSent) + _body.size();
        if (std::exchange(_bytesMoved, bytesMoved) != bytesMoved)
            _lastProgress = now;
        if (now - _lastProgress > _limits.silence || now - _start > _limits.duration)
            Stop();
    }

    const Id id;
    const bool shouldDelayQuit;
    CURL* handle = curl_easy_init();
    std::function<void(HttpReply)> onReply;
    HttpReply reply;

private:
    void Configure(const HttpRequest& request) {
        // Curl copies its string options, so the request may go once the constructor returns.
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _library.headers);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a transfer must never move. It cannot be copied, and a list
        // leaves its elements in place.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // A reply that announces a longer body is refused before any of it arrives.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_replyBytes));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Stopping a request must not wait for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        // An empty proxy overrides even one named in the environment, which might not reach this
        // machine's own loopback address.
        if (IsLoopback(request.url))
            curl_easy_setopt(handle, CURLOPT_PROXY, "");
        // Setting the fields turns the request into a POST. Curl has to copy them, as the encoded
        // text is a temporary.
        if (!request.form.empty())
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        // Catches bodies whose length was not announced. With a limit of 100 bytes and 90 held, a
        // piece of 20 is refused, and curl ends the transfer with an error.
        if (transfer._body.size() + count > transfer._replyBytes)
            return CURL_WRITEFUNC_ERROR;
        transfer._body.append(bytes, count);
        return count;
    }

    void Stop() {
        if (!handle)
            return;
        // The handle must leave the multi handle before it is freed. It is null afterwards, which
        // makes a second Stop, such as the destructor's, harmless.
        curl_multi_remove_handle(_library.multi, handle);
        curl_easy_cleanup(std::exchange(handle, nullptr));
    }

    const Library& _library;
    const Limits _limits;
    const std::size_t _replyBytes;
    const Clock::time_point _start = Clock::now();
    // Must be declared after _start, whose value it takes.
    Clock::time_point _lastProgress = _start;
    std::size_t _bytesMoved = 0;
    std::string _body;
};

Http::Http() = default;
// The transfers are declared after the library and so go first, while the multi handle that they
// leave still exists.
Http::~Http() = default;

Http::Id Http::Send(const HttpRequest& request, std::function<void(HttpReply)> onReply) {
    if (!_library)
        _library = std::make_unique<Library>();
    // The transfer copies the limits, so a later change to them touches only later requests.
    _transfers.emplace_back(++_lastId, *_library, limits, request).onReply = std::move(onReply);
    return _lastId;
}

void Http::Cancel(Id id) {
    // The destructor stops a transfer that still runs. An unknown id does nothing.
    _transfers.remove_if([id](const Transfer& transfer) { return transfer.id == id; });
}

void Http::Poll() {
    // This also covers the time before the first Send, when there is no library.
    if (!isBusy())
        return;
    int count = 0;
    curl_multi_perform(_library->multi, &count);
    // The result is passed by value because the message is no longer valid once Finish removes the
    // handle.
    while (const CURLMsg* message = curl_multi_info_read(_library->multi, &count))
        std::ranges::find(_transfers, message->easy_handle, &Transfer::handle)->Finish(message->data.result);
    for (Transfer& transfer : _transfers) {
        if (transfer.isRunning())
            transfer.StopIfOverdue();
    }
}

void Http::DeliverReplies() {
    // A handler may send and cancel, so the search starts afresh after each.
    const Id newest = _lastId;
    // What a handler sends gets a higher id, so even a request that fails at once waits for the
    // next call and cannot keep this loop going.
    const auto isDue = [newest](const Transfer& transfer) { return transfer.id <= newest && !transfer.isRunning(); };
    for (auto due = _transfers.end(); (due = std::ranges::find_if(_transfers, isDue)) != _transfers.end();) {
        // All that is needed is moved out and the entry erased before the call, since the handler
        // may change the list.
        const auto onReply = std::move(due->onReply);
        HttpReply reply = std::move(due->reply);
        _transfers.erase(due);
        if (onReply)
            onReply(std::move(reply));
    }
}

bool Http::isBusy() const {
    return std::ranges::any_of(_transfers, &Transfer::isRunning);
}

bool Http::hasReplies() const {
    // False for an empty list too.
    return !std::ranges::all_of(_transfers, &Transfer::isRunning);
}

bool Http::shouldDelayQuit() const {
    return std::ranges::any_of(_transfers,
                               [](const Transfer& each) { return each.isRunning() && each.shouldDelayQuit; });
}

} // namespace platform
