#include "platform/storage/Settings.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <set>

namespace platform {
namespace {

/// Becomes `user`, with no groups but its own, or says why not.
std::string BecomeUser(uid_t user) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
        return fmt::format("could not become user {}: {}", user, std::strerror(errno));
    return "";
}

void MakeSocket(const std::filesystem::path& path) {
    sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.string().size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    // The socket stays in the folder once closed, and no one listens.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

// Whatever lies under the settings file's name, the start answers at once, in little memory, with one line that
// names the file and says what is wrong, and leaves the file where it is.
TEST(OddSettings, AnUnfitFileIsNamedAtOnce) {
    const TemporaryFolder folder;
    // So that another user can look in it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    const auto path = folder.path() / SETTINGS_FILE_NAME;
    const std::string noRegularFile = "it is no regular file";
    const std::string tooLong = fmt::format("it is longer than {} bytes", SETTINGS_MAX_BYTES);
    struct Case {
        const char* name;
        std::function<void()> make;
        /// "read" or "open", and the reason.
        const char* verb;
        std::string reason;
        bool isAnotherUser = false;
    };
    const Case cases[] = {
        {"a pipe", [&] { MakeOdd(path, Odd::Pipe); }, "read", noRegularFile},
        {"a link to /dev/zero", [&] { MakeOdd(path, Odd::LinkToZeros); }, "read", noRegularFile},
        {"a folder", [&] { MakeOdd(path, Odd::Folder); }, "read", noRegularFile},
        {"a sparse file of 300 MB", [&] { MakeOdd(path, Odd::OverTheBound); }, "read", tooLong},
        // Every byte of it good TOML, which only the bound refuses.
        {"one byte over the bound",
         [&] { std::ofstream(path) << "online.secret = 's'\n#" << std::string(SETTINGS_MAX_BYTES - 20, ' '); }, "read",
         tooLong},
        // Known by their kind, and never opened.
        {"a socket", [&] { MakeSocket(path); }, "read", noRegularFile},
        {"a loop of links", [&] { std::filesystem::create_symlink(path, path); }, "open", std::strerror(ELOOP)},
        {"a link to /dev/tty", [&] { std::filesystem::create_symlink("/dev/tty", path); }, "read", noRegularFile},
        {"a file of mode 0000 of another user",
         [&] {
             std::ofstream(path) << "online.secret = 's'\n";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "open", std::strerror(EACCES), true},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        std::filesystem::remove_all(path);
        odd.make();
        const auto kind = std::filesystem::symlink_status(path).type();
        const std::string said = InChild([&] {
            // Root may open any file; what another user meets, only another user meets.
            if (odd.isAnotherUser && ::geteuid() == 0)
                if (std::string refused = BecomeUser(65534); !refused.empty())
                    return refused;
            try {
                LoadSettings(path);
                return std::string("it loaded");
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        });
        EXPECT_EQ(said, fmt::format("Could not {} {}: {}", odd.verb, path.string(), odd.reason));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind) << "The player's file stays";
    }
}

// A child that cannot set itself up says why, rather than going on with the rest of the test in the child.
TEST(GuardedChild, WhatTheChildThrowsIsWhatItSays) {
    EXPECT_EQ(InChild([]() -> std::string { throw std::runtime_error("the folder is not there"); }),
              "it threw: the folder is not there");
}

// A test program whose fork fails must fail its case and kill no process: a pid of -1 would reach every process that
// it may signal.
TEST(GuardedChild, AFailedForkIsAFailedCaseAndKillsNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can become a user whose processes it may all end";
    const std::string said = InChild([] {
        // A user that no other process runs as, so that the sleeper is all that a stray kill could reach.
        constexpr uid_t LONELY_USER = 61'437;
        if (std::string refused = BecomeUser(LONELY_USER); !refused.empty())
            return refused;
        const pid_t sleeper = ::fork();
        if (sleeper == 0) {
            ::pause();
            ::_exit(0);
        }
        if (sleeper < 0)
            return std::string("no sleeper");
        // From now on no fork of this user works.
        const rlimit none = {.rlim_cur = 0, .rlim_max = 0};
        std::string answer = ::setrlimit(RLIMIT_NPROC, &none) == 0 ? InChild([] { return std::string("forked"); })
                                                                   : std::string("no limit");
        if (::waitpid(sleeper, nullptr, WNOHANG) != 0)
            answer += ", and the sleeper is gone";
        ::kill(sleeper, SIGKILL);
        ::waitpid(sleeper, nullptr, 0);
        return answer;
    });
    EXPECT_EQ(said, fmt::format("no child: {}", std::strerror(EAGAIN)));
}

/// The pipes open in this process that a program started from it would be handed.
std::set<std::string> HandedOnPipes() {
    std::set<std::string> pipes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        const int flags = ::fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
        if (!error && target.starts_with("pipe:") && flags >= 0 && (flags & FD_CLOEXEC) == 0)
            pipes.insert(target);
    }
    return pipes;
}

// The child is forked from a program with threads, and one of them may start another program meanwhile, which must
// not keep the child's pipe open after the child has ended.
TEST(GuardedChild, ItsPipeIsHandedToNoOtherProgram) {
    const std::set<std::string> before = HandedOnPipes();
    const std::string said = InChild([&] {
        std::string added;
        for (const std::string& pipe : HandedOnPipes())
            if (!before.contains(pipe))
                added += pipe + " ";
        return added.empty() ? std::string("none") : added;
    });
    EXPECT_EQ(said, "none");
}

} // namespace
} // namespace platform
