#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace startup {

/// Prints the wall clock in nanoseconds and the resident memory in kilobytes, for bench/startup.sh to read.
inline void ReportFirstFrame() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    long residentKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            residentKb = std::stol(line.substr(6));
    }
    std::printf("first-frame %lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), residentKb);
    std::fflush(stdout);
}

} // namespace startup
