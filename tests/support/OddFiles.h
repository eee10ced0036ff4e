#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// What may lie under the name of one of the game's files, which the game did not write.
enum class Odd { Pipe, LinkToZeros, Folder, OverTheBound };
constexpr Odd ALL_ODD[] = {Odd::Pipe, Odd::LinkToZeros, Odd::Folder, Odd::OverTheBound};

inline const char* NameOf(Odd odd) {
    constexpr std::array names = {"a pipe", "a link to /dev/zero", "a folder", "a file of 300 MB"};
    return names.at(static_cast<std::size_t>(odd));
}

inline void MakeOdd(const std::filesystem::path& path, Odd odd) {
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
    }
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
