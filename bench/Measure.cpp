/*
 * Replaces the global allocator with one that counts per thread, gathers the figures that miss
 * their limits, and picks percentiles from a stopwatch's samples.
 */
#include "bench/Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;
std::vector<std::string> missedLimits;

} // namespace

// The sanitizer brings its own allocator, and figures taken under it mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount++;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
#endif

namespace bench {

// Stays at zero under the address sanitizer, which leaves the counting operator out.
std::size_t AllocationCount() {
    return allocationCount;
}

void ReportLimit(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    // Negated so that NaN, which fails every comparison, counts as a miss.
    if (!(value <= limit))
        missedLimits.push_back(fmt::format("{} is {:.3f}, above its limit of {}", name, value, limit));
}

const std::vector<std::string>& MissedLimits() {
    return missedLimits;
}

double Stopwatch::PercentileMicroseconds(std::size_t percent) {
    std::ranges::sort(_samples);
    // The rank rounds down: 6000 samples at 99 percent give index 5999 * 99 / 100 = 5939. Without
    // samples, at() throws.
    return _samples.at((_samples.size() - 1) * percent / 100);
}

} // namespace bench
