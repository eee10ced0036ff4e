// make-parks FOLDER [UNIX_SECONDS]: writes the parks that the soak plays into FOLDER/half and FOLDER/full, as they
// would stand at that time (2031-03-04 at noon by default). A new park needs no save.
// make-parks --pens FOLDER: prints the number of pens of the park saved in FOLDER, and fails if no copy of it loads.
// A folder that begins with '-' is named as ./-folder.
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/core/save/DataManager.h"
#include "tests/support/SaveBuilder.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int ALL_ANIMALS = 84;
constexpr const char* USAGE = "Usage: make-parks FOLDER [UNIX_SECONDS], or make-parks --pens FOLDER\n";

void WritePark(const std::filesystem::path& folder, std::int64_t utcTicks, int numPens, int countPerPen, int coins) {
    std::filesystem::create_directories(folder);
    StateHost host(folder, utcTicks);
    host.files.shouldWaitForDisk = true;
    SaveBuilder().TutorialsDone().Pens(numPens, countPerPen).Coins(coins).Glim(50).Rewinds(1).Write();
}

/// Reads a copy of the folder, since a load writes the backup.
int CountPens(const std::filesystem::path& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
    StateHost host(copy.path());
    std::optional<GameState> state(std::in_place);
    if (Core::globalDataManager->wasDataCorrupt)
        throw std::runtime_error("The park could not be loaded");
    return static_cast<int>(Core::vivarData->penDatas.size());
}

/// A folder is never a text that looks like an option: that is a mistake.
bool IsFolder(std::string_view argument) {
    return !argument.empty() && !argument.starts_with('-');
}

int Run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::any_of(arguments,
                            [](std::string_view argument) { return argument == "--help" || argument == "-h"; })) {
        fmt::print(
            "{}Writes the parks that scripts/soak.sh plays into FOLDER/half and FOLDER/full, as they would stand "
            "at that time (2031-03-04 at noon by default), or prints the number of pens of the park saved in "
            "FOLDER.\n",
            USAGE);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--pens" && IsFolder(arguments[1])) {
        fmt::print("{}\n", CountPens(arguments[1]));
        return 0;
    }
    const auto seconds = arguments.size() == 2 ? ParseNumber<std::int64_t>(arguments[1]) : std::nullopt;
    if (arguments.empty() || arguments.size() > 2 || !IsFolder(arguments[0]) || (arguments.size() == 2 && !seconds)) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    const std::filesystem::path folder = arguments[0];
    const std::int64_t utcTicks =
        seconds ? platform::WallClock::UNIX_EPOCH_TICKS + *seconds * platform::WallClock::TICKS_PER_SECOND
                : platform::SteppedClock::DEFAULT_START;
    WritePark(folder / "half", utcTicks, 42, 12, 250'000);
    WritePark(folder / "full", utcTicks, ALL_ANIMALS, 25, 5'000'000);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    Object::Collect();
    return status == 0 && Object::liveCount() > 0 ? 1 : status;
}
