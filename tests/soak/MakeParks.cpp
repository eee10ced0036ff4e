// make-parks FOLDER [UNIX_SECONDS]: writes the parks that the soak plays into FOLDER/half and FOLDER/full, as they
// would stand at that time (2031-03-04 at noon by default). A new park needs no save.
// make-parks --pens FOLDER: prints the number of pens of the park saved in FOLDER, and fails if no copy of it loads.
#include "game/app/Core.h"
#include "game/core/save/DataManager.h"
#include "tests/support/SaveBuilder.h"

#include <fmt/core.h>

namespace {

constexpr int ALL_ANIMALS = 84;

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

int Run(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--pens") {
        fmt::print("{}\n", CountPens(argv[2]));
        return 0;
    }
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "Usage: make-parks FOLDER [UNIX_SECONDS], or make-parks --pens FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::int64_t utcTicks =
        argc < 3 ? platform::SteppedClock::DEFAULT_START
                 : platform::WallClock::UNIX_EPOCH_TICKS + std::stoll(argv[2]) * platform::WallClock::TICKS_PER_SECOND;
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
