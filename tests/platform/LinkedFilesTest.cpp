/*
 * Checks, for names that are symbolic links, whether an operation of Files acts on the link or on
 * the file it leads to. The Files under test works on one temporary folder, and links there may
 * lead into a second one. Two tests set the shouldFail hook, which hears of the steps of a write:
 * returning true fails the step, while moving a link and returning false changes the folders under
 * a write that goes on. The outcome is then read from the disk itself and from the names in both
 * folders.
 */
#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A data folder, and another one where the links of its files may lead.
struct LinkedFiles : testing::Test {
    /// The bound of a file of these tests, above the longest that they write.
    static constexpr std::size_t BOUND = 1 << 20;

    LinkedFiles() { files.shouldWaitForDisk = false; }

    static std::string OnDisk(const fs::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    /// Whether this process has the folder open, as it has while it syncs it.
    static bool IsOpen(const fs::path& folder) {
        // Each entry here is a link from a descriptor's number to what it has open. The kernel
        // gives a folder's path resolved, hence the canonical form on the other side.
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            // A descriptor may close between the listing and this look; the path is then empty and
            // matches no folder.
            std::error_code gone;
            if (fs::read_symlink(entry.path(), gone) == fs::canonical(folder))
                return true;
        }
        return false;
    }
    static void Put(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    /// Whether a write's temporary file lies beside the file.
    static bool HasTemporaryBeside(const fs::path& file) {
        // For "park" this fits "park.a1B2c3D4.tmp", but not a temporary file named after the link,
        // "save.a1B2c3D4.tmp". The name goes in unescaped, so it must hold no character special to
        // a regex.
        const std::regex temporary(file.filename().string() + R"(\.[0-9A-Za-z]{8}\.tmp)");
        return std::ranges::any_of(fs::directory_iterator(file.parent_path()), [&](const fs::directory_entry& entry) {
            return std::regex_match(entry.path().filename().string(), temporary);
        });
    }

    void Empty() {
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry : fs::directory_iterator(in))
                fs::remove_all(entry.path());
        }
    }

    /// Everything in both folders, a link with where it leads: so a temporary file left, or a link replaced, shows.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry : fs::directory_iterator(in)) {
                const std::string name = entry.path().lexically_relative(folder.path());
                names.insert(entry.is_symlink() ? fmt::format("{} -> {}", name, fs::read_symlink(entry.path()).string())
                                                : name);
            }
        }
        return names;
    }

    void Link(const fs::path& target, std::string_view name) const { fs::create_symlink(target, folder.path() / name); }

    TemporaryFolder folder;
    TemporaryFolder other;
    Files files{folder.path()};
    LogCapture log;
};

/// A way for "save" to be a link to a regular file: it makes the links, and gives the file.
struct LinkedSave {
    const char* how;
    fs::path (*make)(const LinkedFiles& test);
};

const LinkedSave LINKED_SAVES[] = {
    {"an absolute link",
     [](const LinkedFiles& test) {
         test.Link(test.folder.path() / "park", "save");
         return test.folder.path() / "park";
     }},
    {"a relative link",
     [](const LinkedFiles& test) {
         test.Link("park", "save");
         return test.folder.path() / "park";
     }},
    {"a link into another folder",
     [](const LinkedFiles& test) {
         test.Link(test.other.path() / "park", "save");
         return test.other.path() / "park";
     }},
    // Each relative link leads on from its own folder.
    {"a chain of relative links across folders",
     [](const LinkedFiles& test) {
         test.Link("hop", "save");
         // The way goes from save to hop here, across to hop in the other folder, and on to the
         // park beside that one. The step across needs both temporary folders to have the same
         // parent.
         test.Link(fs::path("..") / test.other.path().filename() / "hop", "hop");
         fs::create_symlink("park", test.other.path() / "hop");
         return test.other.path() / "park";
     }},
    {"a link through a linked folder",
     [](const LinkedFiles& test) {
         test.Link(test.other.path(), "away");
         test.Link("away/park", "save");
         return test.other.path() / "park";
     }},
};

TEST_F(LinkedFiles, ALinkToAFileStaysAndTheFileIsReplacedWholeWhateverFails) {
    using enum FileStep;
    for (const LinkedSave& linked : LINKED_SAVES) {
        for (const std::optional<FileStep> failing :
             {std::optional<FileStep>(), {Open}, {Write}, {Sync}, {Close}, {Rename}, {SyncFolder}}) {
            SCOPED_TRACE(fmt::format("{}, failing in step {}", linked.how, failing ? static_cast<int>(*failing) : -1));
            Empty();
            const fs::path park = linked.make(*this);
            Put(park, "old");
            const std::set<std::string> names = Names();

            // An empty failing equals no step, so that round lets all of them pass.
            files.shouldFail = [&](FileStep step, std::string_view) { return step == failing; };
            const FileResult written = files.Write("save", "new", BOUND);
            files.shouldFail = nullptr;
            EXPECT_EQ(static_cast<bool>(written), !failing);
            if (failing) {
                EXPECT_THAT(written.error, HasSubstr("save"));
            }
            EXPECT_EQ(written.isUnsynced, failing == SyncFolder);
            // SyncFolder comes after the rename, so its failure is reported although the new bytes
            // are in place: an error, isUnsynced set, and "new" on the disk. A failure in Rename
            // or before it gives an error, isUnsynced clear, and "old".
            EXPECT_EQ(OnDisk(park), !failing || failing == SyncFolder ? "new" : "old");
            EXPECT_EQ(Names(), names);

            // The writer's thread writes through it too, and the next write after a failure lands: the temporary
            // file beside the file, and the folder synced the one that holds both, and no other.
            bool isBeside = false;
            bool isItsFolderSynced = false;
            files.shouldFail = [&](FileStep step, std::string_view) {
                isBeside |= step == Close && HasTemporaryBeside(park);
                // When the file lies in the other folder, the link's own folder must not be open
                // at the same moment, so that holding both open does not count.
                isItsFolderSynced |= step == SyncFolder && IsOpen(park.parent_path()) &&
                                     (park.parent_path() == folder.path() || !IsOpen(folder.path()));
                return false;
            };
            files.WriteLater("save", "later", BOUND);
            // The hook comes off before the wait, yet both flags must be set afterwards: the test
            // counts on the queued write keeping the hook it was given.
            files.shouldFail = nullptr;
            files.WaitForWrites();
            EXPECT_TRUE(isBeside);
            EXPECT_TRUE(isItsFolderSynced);
            EXPECT_EQ(files.Read("save", BOUND).bytes, "later");
            EXPECT_EQ(OnDisk(park), "later");
            EXPECT_EQ(Names(), names);
        }
    }

    // The store's own writes, too.
    Empty();
    Put(other.path() / "store", "{}");
    Link(other.path() / "store", KeyValueStore::FILE_NAME);
    {
        KeyValueStore store(files);
        store.SetString("kept", "yes");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_TRUE(fs::is_symlink(files.PathOf(KeyValueStore::FILE_NAME)));
    EXPECT_THAT(OnDisk(other.path() / "store"), HasSubstr("kept"));
    // A second store on the same folder, so the value has to come back through the link and not
    // from the first one's memory.
    EXPECT_EQ(KeyValueStore(files).GetString("kept"), "yes");
}

TEST_F(LinkedFiles, ALinkThatChangesWhileTheFileIsWrittenIsFollowedOrTheWriteFails) {
    const fs::path first = other.path() / "first";
    const fs::path second = other.path() / "second";
    Put(first, "first");
    Put(second, "second");
    Link(first, "save");
    const auto repoint = [&](bool toSecond) {
        fs::remove(files.PathOf("save"));
        Link(toSecond ? second : first, "save");
    };

    // Repointed once, after the bytes were written beside the first file.
    int closes = 0;
    files.shouldFail = [&](FileStep step, std::string_view) {
        // Only the first Close moves the link. The write must notice, drop what it wrote beside
        // the first file and begin again at the second, whose Close passes undisturbed.
        if (step == FileStep::Close && closes++ == 0)
            repoint(true);
        return false;
    };
    ASSERT_TRUE(files.Write("save", "new", BOUND));
    EXPECT_EQ(OnDisk(first), "first");
    EXPECT_EQ(OnDisk(second), "new");
    const std::string away = fmt::format("../{}/", other.path().filename().string());
    EXPECT_EQ(Names(), std::set<std::string>({"save -> " + second.string(), away + "first", away + "second"}));

    // Repointed at every look: no file is replaced.
    closes = 0;
    files.shouldFail = [&](FileStep step, std::string_view) {
        // The link leads to second when this write begins, so the first Close moves it to first,
        // the next one back to second, and so on: each try finds it changed. The write has to give
        // up by itself, as the hook does not stop.
        if (step == FileStep::Close)
            repoint(closes++ % 2 == 1);
        return false;
    };
    const FileResult written = files.Write("save", "newer", BOUND);
    files.shouldFail = nullptr;
    EXPECT_THAT(written.error, HasSubstr("save"));
    EXPECT_EQ(OnDisk(first), "first");
    EXPECT_EQ(OnDisk(second), "new");
    EXPECT_TRUE(fs::is_symlink(files.PathOf("save")));
    // The link and the two files, with no temporary file left. Where the link ends up depends on
    // the number of tries, so it is not checked.
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(LinkedFiles, ALinkThatLeadsToNoRegularFileIsReplacedByTheFile) {
    const std::pair<const char*, fs::path> leads[] = {
        {"dangling", other.path() / "missing"},
        {"a folder", other.path()},
        {"a device", "/dev/null"},
        {"a loop", folder.path() / "loop"},
    };
    for (const auto& [what, target] : leads) {
        SCOPED_TRACE(what);
        fs::remove(files.PathOf("save"));
        fs::remove(files.PathOf("loop"));
        // This closes a loop only in the last round, where save leads back to loop; in the others
        // it merely leads to save.
        Link("save", "loop");
        Link(target, "save");
        ASSERT_TRUE(files.Write("save", "new", BOUND));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files.PathOf("save"))));
        EXPECT_EQ(OnDisk(files.PathOf("save")), "new");
        EXPECT_FALSE(fs::exists(other.path() / "missing"));
        EXPECT_TRUE(fs::is_directory(other.path()));
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
}

TEST_F(LinkedFiles, MovingDeletingAndCopyingALinkLeaveTheFileItLeadsTo) {
    const fs::path park = other.path() / "park";
    Put(park, "park");
    Link(park, "save");
    Link(other.path() / "left", "save.a1B2c3D4.tmp");
    Put(other.path() / "left", "left");

    // With a bound the bytes are copied and the link stays as save. Without one, as in the next
    // call, the link itself moves, to the .2 name since save.damaged is taken.
    ASSERT_TRUE(files.SetAside("save", "copied", BOUND));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files.PathOf("save.damaged"))));
    EXPECT_EQ(OnDisk(files.PathOf("save.damaged")), "park");
    ASSERT_TRUE(files.SetAside("save", "moved"));
    EXPECT_EQ(fs::read_symlink(files.PathOf("save.damaged.2")), park);
    ASSERT_TRUE(files.Rename("save.damaged.2", "save"));
    EXPECT_EQ(files.Read("save", BOUND).bytes, "park");

    // The folder now holds save, save.damaged and the .tmp link, and these two calls must clear
    // all three without touching what the links lead to.
    ASSERT_TRUE(files.DeleteLeftovers("save"));
    ASSERT_TRUE(files.Delete("save"));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(OnDisk(park), "park");
    EXPECT_EQ(OnDisk(other.path() / "left"), "left");
}

} // namespace
} // namespace platform
