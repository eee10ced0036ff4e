/*
 * Runs an HTTP server on the loopback address and passes GET and POST requests to one callback.
 * The library reads requests on several threads, but a mutex lets them into the callback one by
 * one, so what it calls needs no lock against other requests. Serve binds, announces the address
 * and then blocks while it listens.
 */
#include "tools/services/Server.h"

#include "platform/Log.h"

#include <httplib.h>

namespace services {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = 32 << 20;

/// The library's default would let two servers share a port, each getting some of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& server, int port) {
    // The first call gives the port it found or a negative number, the second only true or false,
    // so both are brought to one form.
    const int bound = port == 0 ? server.bind_to_any_port(LOOPBACK) : server.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("Could not listen on port {}; choose another with --port", port));
    return bound;
}

} // namespace

void Serve(int port, const std::function<void(const std::string&)>& onListening,
           const std::function<std::optional<std::string>(const Request&)>& answer) {
    std::mutex oneAtATime;
    const auto respond = [&](const httplib::Request& in, httplib::Response& out, std::string_view body) {
        const std::scoped_lock lock(oneAtATime);
        try {
            // "/a/b?x=1" becomes "/a/b"; without a question mark the whole target stays. The path
            // is still percent-encoded, and its reader must decode it.
            const auto reply =
                answer({in.method == "POST", in.target.substr(0, in.target.find('?')), platform::DecodeForm(body)});
            out.status = reply ? 200 : 404;
            out.set_content(reply.value_or("{}"), "application/json");
        } catch (const std::exception& error) {
            // Caught here, so that one failed request answers 500 and the server goes on.
            platform::LogLine(error.what());
            out.status = 500;
        }
    };

    httplib::Server server;
    server.set_socket_options(ReuseAddressOnly);
    // 32 MiB, twice what a record may hold; percent-encoding makes a form longer than its data.
    server.set_payload_max_length(MAX_BODY_BYTES);
    // A paused game would keep its connections, and with them the server's threads.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [&](const httplib::Request& in, httplib::Response& out) { respond(in, out, ""); });
    // The body is read here because the library refuses forms above 8 kB.
    server.Post(".*", [&](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, std::size_t count) {
            // Returning false stops the reading, and the request ends with 400.
            return body.append(bytes, count).size() <= MAX_BODY_BYTES;
        };
        if (!in.is_multipart_form_data() && read(append))
            respond(in, out, body);
        else
            out.status = 400;
    });

    // Bind runs before the callback, so the address is told only once the port is taken, and for
    // port 0 with the real number.
    onListening(fmt::format("http://{}:{}", LOOPBACK, Bind(server, port)));
    server.listen_after_bind();
}

} // namespace services
