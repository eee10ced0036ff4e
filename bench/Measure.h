#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

/// Calls of `operator new` on this thread so far.
std::size_t AllocationCount();

/// Shows a figure beside a benchmark. One above its limit is named at the end, and the program fails.
void ReportLimit(benchmark::State& state, const std::string& name, double value, double limit);
/// One line for each figure that was above its limit.
const std::vector<std::string>& MissedLimits();

/// Times one piece of work again and again.
class Stopwatch {
public:
    void Time(auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

    /// Unlike the mean, it shrugs off the moments when the machine was busy with something else.
    double MedianMicroseconds() { return PercentileMicroseconds(50); }
    /// The time that so many samples in a hundred stay within.
    double PercentileMicroseconds(std::size_t percent);

private:
    std::vector<double> _samples;
};

} // namespace bench
