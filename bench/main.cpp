#include "bench/Measure.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const std::string& line : bench::MissedLimits())
        fmt::print(stderr, "{}\n", line);
    return bench::MissedLimits().empty() ? 0 : 1;
}
