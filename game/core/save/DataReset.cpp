#include "game/core/save/DataReset.h"

#include "game/core/GameState.h"
#include "game/core/records/SettingsData.h"
#include "game/core/save/DataManager.h"
#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace {

using platform::FileResult;
using platform::Files;
using platform::KeyValueStore;

/// Set by the write that empties the store, and dropped once the old park's files have gone.
constexpr std::string_view MARK_KEY = "isDeletingAllData";
/// The mark's value when every file of the old park was moved aside before it was written, so that only those are
/// left of it. Any other value is the mark of an older build, which deleted the files where they lay: whatever a
/// start finds of them is the old park's.
constexpr int MARK_OF_FILES_ASIDE = 2;
/// Ends the name of a file of the park while a reset has it aside. It makes the file one that killed writes left, to
/// a build that knows nothing of this, which so deletes it with the rest when it finishes a reset.
constexpr std::string_view ASIDE = ".reset";

std::string Aside(std::string_view name) {
    return fmt::format("{}{}", name, ASIDE);
}

bool IsMarkOfFilesAside(const KeyValueStore& store) {
    return store.GetInt(MARK_KEY) == MARK_OF_FILES_ASIDE;
}

/// The files of the park among the names, in the order of a reset: what killed writes of the store left, then each
/// save after what was set aside from it and killed writes left, the backups first, as a start without a main file
/// reads its backup in its place. The store itself is none of them: the reset empties it where it is. Only names that
/// the game gives are taken, and of what it left beside a file only what is the user's own, under the name and `end`:
/// a player's "global.data.bak", or another user's file, stays.
std::vector<std::string> OfThePark(const std::vector<std::string>& names, std::string_view end) {
    std::vector<std::string> park;
    const auto add = [&](const std::string& file, bool isFileToo) {
        std::vector<std::string> leftovers;
        std::ranges::copy_if(names, std::back_inserter(leftovers), [&](const std::string& name) {
            return Files::IsLeftoverOf(name, file) && Files::Get().IsOwn(fmt::format("{}{}", name, end));
        });
        std::ranges::sort(leftovers);
        park.insert(park.end(), leftovers.begin(), leftovers.end());
        if (isFileToo && std::ranges::find(names, file) != names.end())
            park.push_back(file);
    };
    add(std::string(KeyValueStore::FILE_NAME), false);
    for (const DataManager* manager : {GameState::globalDataManager, GameState::localDataManager}) {
        for (const std::string& save : manager->FileNames())
            add(save, true);
    }
    return park;
}

/// The park's files in the folder, in the order of a reset.
struct ParkFiles {
    std::vector<std::string> inPlace;
    /// By the names that they had.
    std::vector<std::string> aside;
};

FileResult ListParkFiles(ParkFiles& found) {
    std::vector<std::string> names;
    if (FileResult listed = Files::Get().List(names); !listed)
        return listed;
    std::vector<std::string> aside;
    for (const std::string& name : names) {
        if (name.ends_with(ASIDE))
            aside.push_back(name.substr(0, name.size() - ASIDE.size()));
    }
    std::erase_if(names, [](const std::string& name) { return name.ends_with(ASIDE); });
    found = {.inPlace = OfThePark(names, ""), .aside = OfThePark(aside, ASIDE)};
    return {};
}

/// Moves the files back to their names, the last moved first. A file that has come under a name since then is the
/// same park saved later, and the one aside goes. A failure is logged, and the next start tries again.
void PutBack(const std::vector<std::string>& aside) {
    Files& files = Files::Get();
    for (auto name = aside.rbegin(); name != aside.rend(); ++name) {
        const FileResult back = files.Exists(*name) ? files.Delete(Aside(*name)) : files.Rename(Aside(*name), *name);
        if (!back)
            platform::LogLine(back.error);
    }
}

/// Moves every file aside or, after a failure, none.
FileResult MoveAside(const std::vector<std::string>& names) {
    std::vector<std::string> moved;
    for (const std::string& name : names) {
        // A file aside already under that name is of the same park, one that could not be put back in this run.
        FileResult renamed = Files::Get().Rename(name, Aside(name));
        if (renamed || renamed.isUnsynced)
            moved.push_back(name);
        if (!renamed) {
            PutBack(moved);
            return renamed;
        }
    }
    return {};
}

/// Tries every file, and gives the first failure.
FileResult DeleteAside(const std::vector<std::string>& aside) {
    FileResult result;
    for (const std::string& name : aside) {
        if (FileResult deleted = Files::Get().Delete(Aside(name)); !deleted && result)
            result = std::move(deleted);
    }
    return result;
}

/// What an older build's reset deletes.
FileResult DeleteInPlace() {
    FileResult deleted = Files::Get().DeleteLeftovers(KeyValueStore::FILE_NAME);
    for (DataManager* manager : {GameState::globalDataManager, GameState::localDataManager}) {
        if (deleted)
            deleted = manager->Clear();
    }
    return deleted;
}

void Mark(KeyValueStore& store) {
    store.DeleteAll();
    store.SetInt(MARK_KEY, MARK_OF_FILES_ASIDE);
}

/// After the write of the mark failed: puts the store's values back, and tells whether the disk is now without the
/// mark. A write that failed only in the sync of its folder has replaced the file, so the values are written again;
/// should that fail before it replaces the file, the mark stays, in the store too.
bool Unmark(KeyValueStore& store, KeyValueStore::Contents kept, const FileResult& marked) {
    store.Restore(std::move(kept));
    if (!marked.isUnsynced)
        return true;
    const FileResult restored = store.Save();
    if (restored || restored.isUnsynced)
        return true;
    platform::LogLine(restored.error);
    Mark(store);
    return false;
}

/// Deletes what a reset before this one left aside, and drops its mark from the disk, so that what is aside from now
/// on is this park.
FileResult EndEarlierReset(ParkFiles& found) {
    KeyValueStore& store = KeyValueStore::Get();
    if (!store.HasKey(MARK_KEY) || !IsMarkOfFilesAside(store))
        return {};
    FileResult ended = DeleteAside(found.aside);
    found.aside.clear();
    if (ended) {
        store.DeleteKey(MARK_KEY);
        ended = store.Save();
    }
    return ended;
}

} // namespace

FileResult DataReset::DeleteAll() {
    // No write of the old park lands once it is aside.
    Files::Get().WaitForWrites();
    KeyValueStore& store = KeyValueStore::Get();
    ParkFiles found;
    FileResult result = ListParkFiles(found);
    if (result)
        result = EndEarlierReset(found);
    if (result)
        result = MoveAside(found.inPlace);
    if (!result) {
        platform::LogLine(result.error);
        return result;
    }

    // The one write that gives the old park up.
    KeyValueStore::Contents kept = store.contents();
    Mark(store);
    if (FileResult marked = store.Save(); !marked) {
        platform::LogLine(marked.error);
        if (Unmark(store, std::move(kept), marked)) {
            PutBack(found.inPlace);
            return marked;
        }
    }
    std::vector<std::string> aside = found.aside;
    for (const std::string& name : found.inPlace) {
        if (std::ranges::find(aside, name) == aside.end())
            aside.push_back(name);
    }
    if (const FileResult deleted = DeleteAside(aside); !deleted) {
        platform::LogLine(deleted.error);
        platform::Log("What is left of the old park is deleted at the next start");
        return {};
    }
    // Written at the end of the frame. Until then a start finds the mark and nothing left to delete.
    store.DeleteKey(MARK_KEY);
    return {};
}

DataReset::Found DataReset::FinishInterrupted() {
    KeyValueStore& store = KeyValueStore::Get();
    ParkFiles found;
    if (!store.HasKey(MARK_KEY)) {
        if (const FileResult listed = ListParkFiles(found); !listed)
            platform::LogLine(listed.error);
        if (!found.aside.empty()) {
            platform::Log("A reset of all data was cut short before it gave the park up, which is put back");
            PutBack(found.aside);
        }
        return Found::Nothing;
    }

    platform::Log("A reset of all data was cut short, and is finished now");
    if (!IsMarkOfFilesAside(store)) {
        if (const FileResult deleted = DeleteInPlace(); !deleted) {
            platform::LogLine(deleted.error);
            return Found::OldParkInTheWay;
        }
    } else {
        FileResult deleted = ListParkFiles(found);
        if (deleted)
            deleted = DeleteAside(found.aside);
        // The mark stays for the next start, and means no more than that what is aside goes.
        if (!deleted) {
            platform::LogLine(deleted.error);
            return Found::NewPark;
        }
    }
    store.DeleteKey(MARK_KEY);
    return Found::NewPark;
}

void DataReset::ForgetOldSalt() {
    // A salt is issued with a player id, so a park without one has none of its own. One that has an id got it after
    // the reset, which forgot the old salt then.
    if (GameState::settingsData->playerID.empty())
        GameState::settingsData->SetPlayerSalt("");
}
