#pragma once

#include <chrono>
#include <functional>

/// Times two ways of doing one thing against each other.
namespace QVPerformanceTester {

using Action = std::function<void()>;
using Clock = std::function<std::chrono::steady_clock::time_point()>;

/// Lets the two take turns `runs` times, `iterations` calls a turn, and logs which took less time and how much less.
void Test(const Action& testA, const Action& testB, int runs, int iterations,
          const Clock& now = std::chrono::steady_clock::now);

} // namespace QVPerformanceTester
