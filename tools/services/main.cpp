/*
 * Runs the local services from a command line: it either serves sync and content requests out of a
 * data folder, or queues one gift there and leaves. When serving, the folder's lock comes before
 * any write, then the secret, then the two hosts that need them. Whatever throws after the options
 * are parsed ends as a log line and a failing exit code.
 */
#include "platform/Log.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Settings.h"
#include "tools/services/ContentHost.h"
#include "tools/services/Server.h"
#include "tools/services/SyncHost.h"

#include <CLI/CLI.hpp>

using namespace services;

namespace {

constexpr int DEFAULT_PORT = 8471;
constexpr std::size_t SECRET_LENGTH = 64;
constexpr std::string_view SECRET_FILE = "secret";

// The one address fills three settings, so sync, content and reports all reach the same server.
std::string GameSettings(const std::string& address, const std::string& secret) {
    return fmt::format("# Written by vivar-services at each start.\n[online]\nsync_url = \"{0}\"\nsecret = \"{1}\"\n"
                       "content_url = \"{0}\"\nreport_url = \"{0}\"\n",
                       address, secret);
}

void Run(Folder& folder, int port) {
    // Held until Run returns. Queueing a gift does not take it, so that works beside a running
    // service.
    const platform::FolderLock lock(folder.files());
    if (!lock.isHeld())
        throw std::runtime_error("Another program is running on " + folder.files().folder().string());
    // Reading the file back, rather than keeping the new code, gives the secret that the folder
    // really holds.
    folder.WriteIfMissing(SECRET_FILE, RandomCode(SECRET_LENGTH));
    const std::string secret = folder.ReadText(SECRET_FILE);
    SyncHost sync(folder, secret);
    const ContentHost content(folder);

    const auto announce = [&](const std::string& address) {
        folder.WriteText(platform::SETTINGS_FILE_NAME, GameSettings(address, secret));
        Print(fmt::format("Listening on {}", address));
        Print(fmt::format("Play with: groovavivar --settings {}",
                          folder.files().PathOf(platform::SETTINGS_FILE_NAME).string()));
    };
    // Content is asked only when sync has no reply.
    Serve(port, announce, [&](const Request& request) {
        const auto reply = sync.Answer(request);
        return reply ? reply : content.Answer(request);
    });
}

} // namespace

int main(int argc, char** argv) {
    std::string path = "vivar-services-data";
    int port = DEFAULT_PORT;
    std::string player;
    std::string gift;

    CLI::App parser("A stand-in for Groova Vivar's sync, content and report hosts, on the loopback address.",
                    "vivar-services");
    parser.set_version_flag("--version", "vivar-services " VIVAR_VERSION);
    parser.add_option("--dir", path, "Where players, saves, feeds and the game's settings file are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    // Falling through lets --dir stand after the gift's own words too.
    CLI::App* giftCommand = parser.add_subcommand("gift", "Queue a gift for a player, and leave")->fallthrough();
    giftCommand->add_option("PLAYER", player, "The player's friend code")->required();
    giftCommand
        ->add_option("GIFT", gift, "coins:N, glim:N, spacecoins:N, animal:SLUG:N, toy:NAME, hat:NAME:N or time:N")
        ->required();
    // Returns from main by itself on a bad option, and also after --help and --version.
    CLI11_PARSE(parser, argc, argv);

    try {
        Folder folder(path);
        if (*giftCommand)
            SyncHost::QueueGift(folder, player, gift);
        else
            Run(folder, port);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::Log("vivar-services: {}", error.what());
        return EXIT_FAILURE;
    }
}
