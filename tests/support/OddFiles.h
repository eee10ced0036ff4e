#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
#include <stdexcept>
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

/// In a child, before it meets the odd files of `folder` as a player's game would: without a terminal, and without the
/// powers for which every file opens, as root has them. The child stays the user it was, so it reaches all that the
/// test reaches, the build's assets too, wherever they lie; only the modes of the files count. Capabilities are each
/// thread's: what the child runs afterwards starts its threads without them.
inline void BecomeAPlayer(const std::filesystem::path& folder) {
    ::setsid();
    const auto fail = [](const std::string& what) {
        throw std::runtime_error(fmt::format("The child cannot play as a player: {}: {}", what, std::strerror(errno)));
    };
    constexpr std::array POWERS = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    // Out of the bounding set too, from which root's programs get them back.
    for (const int power : POWERS) {
        if (::geteuid() == 0 && ::prctl(PR_CAPBSET_READ, power) == 1 && ::prctl(PR_CAPBSET_DROP, power) != 0)
            fail("they stay in its bounding set");
    }
    __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    if (::syscall(SYS_capget, &header, sets.data()) != 0)
        fail("its capabilities cannot be read");
    for (const int power : POWERS) {
        const std::uint32_t bit = 1U << (power % 32);
        auto& set = sets.at(static_cast<std::size_t>(power / 32));
        set.effective &= ~bit;
        set.permitted &= ~bit;
        set.inheritable &= ~bit;
    }
    if (::syscall(SYS_capset, &header, sets.data()) != 0)
        fail("its capabilities cannot be dropped");
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        fail(fmt::format("{} is not its own", folder.string()));
}

/// Lets their owner read the files of `folder` again, those set aside from a file of mode 0000 too, which kept its
/// mode: root would read them anyway, and any other user could not. Links stay as they are.
inline void MakeReadable(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.symlink_status().type() == std::filesystem::file_type::regular)
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read,
                                         std::filesystem::perm_options::add);
    }
}

inline std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

/// Runs `run` in a child process, and gives what it said, or why it said nothing: what it threw, that it was held up
/// far longer than any start, or that its memory grew by more than any start needs, or that there is no child. This
/// guard is all that is timed.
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
        // What the child throws ends it here, rather than running the rest of the test in the child.
        try {
            say(run());
        } catch (const std::exception& error) {
            say(std::string("it threw: ") + error.what());
        } catch (...) {
            say("it threw");
        }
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
