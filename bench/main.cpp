/*
 * Runs the registered benchmarks and turns the outcome into an exit status: 2 for an unknown
 * argument, 1 when a limit was missed, 0 otherwise. Missed limits are read only after the run.
 */
#include "bench/Measure.h"

#include <fmt/core.h>

#include <string_view>

namespace {

void PrintUsage() {
    fmt::print("Usage: vivar-bench [--benchmark_filter=REGEX] [OPTIONS]\n"
               "Measures the game, and fails when a figure is above its limit (bench/README.md). The options:\n\n");
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv) {
    // The library knows only the long form.
    static char help[] = "--help";
    // Has to happen before Initialize, which reads the arguments.
    for (int i = 1; i < argc; i++) {
        if (std::string_view(argv[i]) == "-h")
            argv[i] = help;
    }
    // Answers --help, and leaves.
    benchmark::Initialize(&argc, argv, PrintUsage);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const std::string& line : bench::MissedLimits())
        fmt::print(stderr, "{}\n", line);
    return bench::MissedLimits().empty() ? 0 : 1;
}
