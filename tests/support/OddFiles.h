#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

/// What may lie under the name of one of the game's files, which the game did not write. The last four cannot even be
/// opened: a file of mode 0000 (left so by another user, or by a start as root), a socket, a link to itself, and a link
/// to the terminal of a game that has none.
enum class Odd { Pipe, LinkToZeros, Folder, OverTheBound, Forbidden, Socket, LinkLoop, LinkToTerminal };
constexpr Odd ALL_ODD[] = {Odd::Pipe,      Odd::LinkToZeros, Odd::Folder,   Odd::OverTheBound,
                           Odd::Forbidden, Odd::Socket,      Odd::LinkLoop, Odd::LinkToTerminal};
constexpr Odd ALL_UNOPENABLE[] = {Odd::Forbidden, Odd::Socket, Odd::LinkLoop, Odd::LinkToTerminal};

inline const char* NameOf(Odd odd) {
    constexpr std::array names = {"a pipe",           "a link to /dev/zero", "a folder",
                                  "a file of 300 MB", "a file of mode 0",    "a socket",
                                  "a link to itself", "a link to /dev/tty"};
    return names.at(static_cast<std::size_t>(odd));
}

/// `bytes` are what a file of mode 0000 holds.
inline void MakeOdd(const std::filesystem::path& path, Odd odd, std::string_view bytes = "not for this user") {
    std::filesystem::remove_all(path);
    switch (odd) {
    case Odd::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Odd::LinkToZeros: std::filesystem::create_symlink("/dev/zero", path); break;
    case Odd::Folder: std::filesystem::create_directories(path / "inside"); break;
    case Odd::OverTheBound:
        // The start of a text, then zeros: sparse, so that it costs the disk nothing.
        std::ofstream(path) << R"({"id":"P1","salt":")";
        std::filesystem::resize_file(path, std::size_t{300} << 20);
        break;
    case Odd::Forbidden:
        std::ofstream(path) << bytes;
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    case Odd::Socket: {
        sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
        ASSERT_LT(path.native().size(), sizeof(address.sun_path));
        std::ranges::copy(path.native(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(socket);
        break;
    }
    case Odd::LinkLoop: std::filesystem::create_symlink(path.filename(), path); break;
    case Odd::LinkToTerminal: std::filesystem::create_symlink("/dev/tty", path); break;
    }
}

/// In a child, before it meets the odd files of `folder` as a player's game would: without a terminal, and, as root,
/// for whom every file opens, as another user who owns the folder and everything in it.
inline void BecomeAPlayer(const std::filesystem::path& folder) {
    ::setsid();
    if (::geteuid() != 0)
        return;
    constexpr uid_t NOBODY = 65534;
    const auto give = [](const std::filesystem::path& path) { (void)!::lchown(path.c_str(), NOBODY, NOBODY); };
    give(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        give(entry.path());
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)
        ::_exit(1);
}

inline std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// Runs `run` in a child process, and gives what it said, or why it said nothing: that it was held up far longer than
/// any start, or that its memory grew by more than any start needs, or that there is no child. This guard is all that
/// is timed.
inline std::string InChild(const std::function<std::string()>& run) {
    std::array<int, 2> ends{};
    // The test program has threads, and one of them may start another program meanwhile: it must not keep the pipe.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        return std::string("no pipe: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const std::string why = std::string("no child: ") + std::strerror(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return why;
    }
    if (child == 0) {
        ::close(ends[0]);
        std::atomic<bool> hasSaid = false;
        const auto say = [&](const std::string& text) {
            if (!hasSaid.exchange(true))
                (void)!::write(ends[1], text.data(), text.size());
            ::_exit(0);
        };
        const std::size_t before = ResidentBytes();
        std::thread([&] {
            for (int tick = 0; tick < 3000; tick++) {
                if (ResidentBytes() > before + (std::size_t{256} << 20))
                    say("its memory grew");
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            say("it was held up");
        }).detach();
        say(run());
    }
    ::close(ends[1]);
    std::string said;
    pollfd end = {.fd = ends[0], .events = POLLIN, .revents = 0};
    for (std::array<char, 256> block{}; ::poll(&end, 1, 120'000) > 0;) {
        const long count = ::read(ends[0], block.data(), block.size());
        if (count <= 0)
            break;
        said.append(block.data(), count);
    }
    ::close(ends[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return said.empty() ? "it said nothing" : said;
}
