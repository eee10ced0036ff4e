/*
 * Plays the server's side of HTTP on the thread that also runs the client. `Take` and `Got` loop
 * in `TryTake`, which polls the client, accepts sockets, gathers their bytes and hands out a
 * matching complete request as a `Call`. A `Call` replies through its connection's socket, which
 * the server closes when destroyed, so it must not be used after that.
 */
#pragma once

#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

/// An HTTP server on the loopback address, without a thread: the test takes each request, and answers it when and how
/// it likes, or never.
class ScriptedServer {
public:
    struct Call {
        /// The path's pieces, counted from its end: 0 is a signed request's hash, and 1 its client salt.
        std::string FromEnd(int index) const {
            // For "/a/b/c", index 1 cuts "/c" and returns "b". An index above the number of
            // slashes throws `std::out_of_range`.
            std::string rest = path;
            for (; index > 0; index--)
                rest.erase(rest.rfind('/'));
            return rest.substr(rest.rfind('/') + 1);
        }

        // Without MSG_NOSIGNAL, writing to a client that has closed would kill the test with
        // SIGPIPE.
        void Write(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
        // Leaves the descriptor open for the server's destructor, so its number can't be reused
        // and then closed twice.
        void HangUp() const { shutdown(socket, SHUT_RDWR); }
        void Answer(std::string_view text, int status = 200) const {
            Write(fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, text.size(),
                              text));
        }

        int socket = -1;
        std::string path;
        platform::Form form;
    };

    ScriptedServer() {
        // The port stays 0, so the system picks a free one, and `getsockname` reads it back for
        // `url`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
            getsockname(_listener, generic, &size) != 0)
            throw std::runtime_error("Could not listen");
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer() {
        close(_listener);
        for (const Connection& connection : _connections)
            close(connection.socket);
    }

    /// The oldest request not yet taken whose path begins so.
    Call Take(std::string_view prefix) {
        // Each round sleeps at least a millisecond, so this waits ten seconds or more before
        // failing.
        if (const auto call = TryTake(prefix, 10'000))
            return *call;
        throw std::runtime_error(fmt::format("No request for {} came", prefix));
    }

    /// Whether such a request is waiting, or comes within a moment. It counts as taken.
    bool Got(std::string_view prefix) { return TryTake(prefix, 20).has_value(); }

    std::string url;

private:
    struct Connection {
        int socket;
        std::string bytes;
        bool isTaken = false;
    };

    std::optional<Call> TryTake(std::string_view prefix, int rounds) {
        for (; rounds > 0; rounds--) {
            platform::Http::Get().Poll();
            for (int socket; (socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                _connections.push_back({socket});
            for (Connection& connection : _connections) {
                // A complete request with another prefix stays buffered and is parsed again on
                // later rounds, so requests can be taken out of order.
                const auto call = connection.isTaken ? std::nullopt : Read(connection);
                if (call && call->path.starts_with(prefix)) {
                    connection.isTaken = true;
                    return call;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    /// Nothing until the request is complete.
    static std::optional<Call> Read(Connection& connection) {
        constexpr std::string_view LENGTH = "Content-Length: ";
        std::string& bytes = connection.bytes;
        char buffer[16384];
        // Doesn't block when nothing has arrived; a request split over several rounds adds up in
        // `bytes`.
        for (long count; (count = recv(connection.socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            bytes.append(buffer, count);
        const std::size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == bytes.npos)
            return std::nullopt;
        const std::string body = bytes.substr(headEnd + 4);
        // Only a POST waits for its body, and its length header must be spelled exactly as in
        // LENGTH.
        if (bytes.starts_with("POST") && body.size() < std::stoul(bytes.substr(bytes.find(LENGTH) + LENGTH.size())))
            return std::nullopt;
        // In "GET /a/b HTTP/1.1" the path starts at 4 and the next space is at 8, giving "/a/b".
        const std::size_t start = bytes.find('/');
        return Call{connection.socket, bytes.substr(start, bytes.find(' ', start) - start), platform::DecodeForm(body)};
    }

    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    std::vector<Connection> _connections;
};
