// Answers --help and -h, which libFuzzer would ignore, and fuzz for ever.
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

// Looks through the arguments when libFuzzer starts, before it feeds the first input; either flag
// prints the usage text and ends the process with status 0. Otherwise the arguments are left as
// they were for libFuzzer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; i++) {
        const std::string_view argument = (*argv)[i];
        if (argument != "--help" && argument != "-h")
            continue;
        fmt::print("Usage: {} [-FLAG=VALUE ...] [CORPUS_FOLDER ...]\n"
                   "Feeds one reader of outside data with inputs that libFuzzer makes, and keeps those that reach "
                   "new code in the first folder. -help=1 lists libFuzzer's flags; scripts/fuzz.sh runs them all.\n",
                   std::filesystem::path((*argv)[0]).filename().string());
        std::exit(0);
    }
    return 0;
}
