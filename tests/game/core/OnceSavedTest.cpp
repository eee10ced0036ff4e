// What waits for the park to be on the disk, against the real files and a disk that the test holds up or fails.

#include "game/core/records/PlayerData.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/SaveReading.h"
#include "platform/host/BackgroundWork.h"
#include "tests/support/StateTest.h"

#include <condition_variable>
#include <mutex>

using platform::BackgroundWork;
using platform::FileStep;

namespace {

/// Stands between the files' writer and the disk at the sync of the main save: it can keep a write there until it is
/// opened, and fail the writes that go through while it fails.
class Disk {
public:
    std::function<bool(FileStep, std::string_view)> Hook() {
        return [this](FileStep step, std::string_view name) {
            if (step != FileStep::Sync || name != "global.data")
                return false;
            std::unique_lock lock(_mutex);
            _opened.wait(lock, [this] { return !_isShut; });
            return _isFailing;
        };
    }

    void Shut() {
        const std::lock_guard lock(_mutex);
        _isShut = true;
    }
    void Open() {
        {
            const std::lock_guard lock(_mutex);
            _isShut = false;
        }
        _opened.notify_all();
    }
    void Fail(bool isFailing) {
        const std::lock_guard lock(_mutex);
        _isFailing = isFailing;
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _isShut = false;
    bool _isFailing = false;
};

class OnceSavedTest : public StateTest {
protected:
    enum class Step { Lands, IsOnItsWay, Fails, ReadFromFile, LoadedFromElsewhere };
    enum class Deed { Runs, Waits, IsDropped };

    OnceSavedTest() {
        SaveBuilder().TutorialsDone().Write();
        Start();
        files.shouldFail = disk.Hook();
    }
    ~OnceSavedTest() override {
        disk.Open();
        files.WaitForWrites();
        files.shouldFail = nullptr;
    }

    static DataManager& park() { return *GameState::globalDataManager; }

    /// Each save holds a park that differs from the last, since one that the disk holds already is not written again.
    void Take(Step step) {
        switch (step) {
        case Step::Lands:
        case Step::Fails:
            disk.Fail(step == Step::Fails);
            GameState::playerData->coins++;
            park().SaveDataToFile();
            files.WaitForWrites();
            disk.Fail(false);
            break;
        case Step::IsOnItsWay:
            disk.Shut();
            GameState::playerData->coins++;
            park().SaveDataToFile();
            break;
        case Step::ReadFromFile: park().LoadDataFromFile(false); break;
        case Step::LoadedFromElsewhere: park().Load({park().GetSaveDataString(), park().recordSlugs()}, false); break;
        }
    }

    static bool IsAnythingBusy() { return std::ranges::any_of(BackgroundWork::all(), &BackgroundWork::isBusy); }

    Disk disk;
};

// A deed for what changed since the last write waits for a later one to land, and goes with the park it was for.
TEST_F(OnceSavedTest, WaitsForTheNextWriteToLand) {
    const struct {
        std::string_view meanwhile;
        std::vector<Step> steps;
        Deed deed;
    } cases[] = {
        {"nothing", {}, Deed::Waits},
        {"the write lands", {Step::Lands}, Deed::Runs},
        {"the write is on its way", {Step::IsOnItsWay}, Deed::Waits},
        {"the write fails", {Step::Fails}, Deed::Waits},
        {"a failed write, then one that lands", {Step::Fails, Step::Lands}, Deed::Runs},
        {"the park is read from the file again", {Step::ReadFromFile, Step::Lands}, Deed::IsDropped},
        {"another park is loaded", {Step::LoadedFromElsewhere, Step::Lands}, Deed::IsDropped},
    };
    for (const auto& [meanwhile, steps, deed] : cases) {
        Take(Step::Lands);
        int runs = 0;
        int drops = 0;
        park().onceSaved.AfterNextWrite([&] { runs++; }, [&] { drops++; });
        for (const Step step : steps)
            Take(step);
        park().onceSaved.Update();
        EXPECT_EQ(runs, deed == Deed::Runs ? 1 : 0) << meanwhile;
        EXPECT_EQ(drops, deed == Deed::IsDropped ? 1 : 0) << meanwhile;
        // Only a write on its way keeps the scripted host waiting, and only until it ends.
        EXPECT_EQ(IsAnythingBusy(), !steps.empty() && steps.back() == Step::IsOnItsWay) << meanwhile;

        disk.Open();
        Take(Step::Lands);
        park().onceSaved.Update();
        EXPECT_EQ(runs, deed == Deed::IsDropped ? 0 : 1) << meanwhile << ", then a write that lands";
        EXPECT_FALSE(IsAnythingBusy()) << meanwhile;
    }
}

// A deed for what the park held already counts the last write, or a write since the park was read from the file. One
// for what the park held when it was loaded runs at once when it was read from the file, and else waits for a write of
// it to land.
TEST_F(OnceSavedTest, WaitsForTheLastWriteOfThisParkToLand) {
    const struct {
        std::string_view before;
        std::vector<Step> steps;
        Deed afterLastWrite;
        Deed afterLoadedRecords;
    } cases[] = {
        {"nothing since the start", {}, Deed::Runs, Deed::Runs},
        {"a write that landed", {Step::Lands}, Deed::Runs, Deed::Runs},
        {"a write that landed and one that failed", {Step::Lands, Step::Fails}, Deed::Waits, Deed::Runs},
        {"a write on its way", {Step::IsOnItsWay}, Deed::Waits, Deed::Runs},
        {"another park loaded after the last write",
         {Step::Lands, Step::LoadedFromElsewhere},
         Deed::Waits,
         Deed::Waits},
        {"another park loaded, and its write failed",
         {Step::LoadedFromElsewhere, Step::Fails},
         Deed::Waits,
         Deed::Waits},
        {"the park read from the file after the last write", {Step::Lands, Step::ReadFromFile}, Deed::Runs, Deed::Runs},
    };
    for (const auto& [before, steps, afterLastWrite, afterLoadedRecords] : cases) {
        Start();
        for (const Step step : steps)
            Take(step);
        int runs = 0;
        int loadedRuns = 0;
        park().onceSaved.AfterLastWrite([&] { runs++; });
        park().onceSaved.AfterLoadedRecords([&] { loadedRuns++; });
        park().onceSaved.Update();
        EXPECT_EQ(runs, afterLastWrite == Deed::Runs ? 1 : 0) << before;
        EXPECT_EQ(loadedRuns, afterLoadedRecords == Deed::Runs ? 1 : 0) << before;

        disk.Open();
        files.WaitForWrites();
        park().onceSaved.Update();
        EXPECT_EQ(runs, afterLastWrite == Deed::Runs || steps.back() == Step::IsOnItsWay ? 1 : 0)
            << before << ", once it ended";
        Take(Step::Lands);
        park().onceSaved.Update();
        EXPECT_EQ(runs, 1) << before << ", then a write that lands";
        EXPECT_EQ(loadedRuns, 1) << before << ", then a write that lands";
    }
}

// What waits for the end of the first write that counts, as sync does while an adopted park goes to the disk, hears of
// it once, however it ends, and also when another park takes the records' place first.
TEST_F(OnceSavedTest, TheEndOfTheFirstWriteThatCountsIsToldOnceHoweverItEnds) {
    enum class Then { Lands, Fails, IsReplaced };
    const struct {
        std::string_view meanwhile;
        std::vector<Then> steps;
        int ends;
    } cases[] = {
        {"the write is on its way", {}, 0},
        {"the write lands", {Then::Lands}, 1},
        {"the write fails", {Then::Fails}, 1},
        {"another park is loaded before it lands", {Then::IsReplaced}, 1},
        {"another park is loaded, then it lands", {Then::IsReplaced, Then::Lands}, 1},
    };
    for (const auto& [meanwhile, steps, ends] : cases) {
        Take(Step::Lands);
        Take(Step::IsOnItsWay);
        int told = 0;
        park().onceSaved.AfterLastWrite([] {}, [&] { told++; });
        for (const Then then : steps) {
            if (then == Then::IsReplaced) {
                Take(Step::LoadedFromElsewhere);
                continue;
            }
            disk.Fail(then == Then::Fails);
            disk.Open();
            files.WaitForWrites();
            disk.Fail(false);
        }
        park().onceSaved.Update();
        EXPECT_EQ(told, ends) << meanwhile;

        disk.Open();
        files.WaitForWrites();
        park().onceSaved.Update();
        EXPECT_EQ(told, 1) << meanwhile << ", once the write ended";
        EXPECT_FALSE(IsAnythingBusy()) << meanwhile;
    }
}

} // namespace
