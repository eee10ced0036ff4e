/*
 * Sums the time of both actions over alternating turns, so that a slow drift of the machine's
 * speed falls on both, then logs the comparison.
 */
#include "framework/extras/utils/QVPerformanceTester.h"

#include "platform/Log.h"

void QVPerformanceTester::Test(const Action& testA, const Action& testB, int runs, int iterations, const Clock& now) {
    const auto measure = [&](const Action& action) {
        const auto start = now();
        for (int i = 0; i < iterations; i++)
            action();
        return std::chrono::duration<double, std::milli>(now() - start).count();
    };

    double timeA = 0;
    double timeB = 0;
    for (int run = 0; run < runs; run++) {
        timeA += measure(testA);
        timeB += measure(testB);
    }

    // Also catches two times of 0, which would otherwise be divided below.
    if (timeA == timeB) {
        platform::Log("QVPerformanceTester: A and B are equally fast ({:.1f} ms)", timeA);
        return;
    }
    // The share is of the slower time: 30 ms against 40 ms is 25% faster.
    const auto [faster, slower] = std::minmax(timeA, timeB);
    platform::Log("QVPerformanceTester: {} is faster by {:.0f}% ({:.1f} ms against {:.1f} ms)",
                  timeA < timeB ? "A" : "B", (1 - faster / slower) * 100, faster, slower);
}
