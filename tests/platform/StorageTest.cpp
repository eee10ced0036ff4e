#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/desktop/SecretStore.h"
#include "platform/host/WallClock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Storage : testing::Test {
    Storage() { files.shouldWaitForDisk = false; }

    TemporaryFolder folder;
    Files files{folder.path()};
    LogCapture log;
};

TEST_F(Storage, AFailedWriteIsReportedAndLeavesOneWholeFile) {
    using enum FileStep;
    for (const FileStep failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        ASSERT_TRUE(files.Write("save", "old"));
        files.shouldFail = [=](FileStep step, std::string_view) { return step == failing; };
        EXPECT_THAT(files.Write("save", "newer").error, HasSubstr("save"));
        files.shouldFail = nullptr;
        EXPECT_EQ(files.Read("save").bytes, failing == SyncFolder ? "newer" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

TEST_F(Storage, CopiesSetAsideNeverOverwriteEachOther) {
    const std::string large(200'000, '\0');
    ASSERT_TRUE(files.Write("save", large));
    ASSERT_TRUE(files.CopyAside("save"));
    ASSERT_TRUE(files.Write("save", "second"));
    ASSERT_TRUE(files.MoveAside("save"));
    EXPECT_EQ(files.Read("save.damaged").bytes, large);
    EXPECT_EQ(files.Read("save.damaged.2").bytes, "second");
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_FALSE(files.Read("save"));
    EXPECT_TRUE(files.Delete("save"));
}

TEST_F(Storage, AnOwnerOnlyFileStaysSoOverALeftoverTemporary) {
    using std::filesystem::perms;
    ASSERT_TRUE(files.Write("key.tmp", "left by a crash"));
    ASSERT_TRUE(files.Write("key", "secret", FileAccess::OwnerOnly));
    EXPECT_EQ(std::filesystem::status(files.PathOf("key")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Storage, TheSecretFileSaysThereIsNoneOnlyWhenItIsGone) {
    EXPECT_TRUE(FileSecretStore(files).hasAnswered());
    WriteSecretFile(files, "pepper");
    files.shouldFail = [](FileStep step, std::string_view) { return step == FileStep::Read; };
    FileSecretStore unread(files);
    EXPECT_FALSE(unread.hasAnswered());
    EXPECT_EQ(unread.secret(), "");
    unread.SetSecret("salt");
    EXPECT_TRUE(unread.hasAnswered());
}

TEST_F(Storage, TheStoreKeepsValuesAndTheirTypes) {
    KeyValueStore store(files);
    store.SetInt("int", -3);
    store.SetFloat("float", 2);
    store.SetString("string", "\"é\n");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    files.shouldFail = [](FileStep, std::string_view) { return true; };
    EXPECT_FALSE(store.Save());
    files.shouldFail = nullptr;
    ASSERT_TRUE(store.Save());

    KeyValueStore reloaded(files);
    EXPECT_EQ(reloaded.GetInt("int"), -3);
    EXPECT_EQ(reloaded.GetFloat("float"), 2);
    EXPECT_EQ(reloaded.GetString("string"), "\"é\n");
    EXPECT_EQ(reloaded.GetInt("float", 7), 7);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(KeyValueStore(files).HasKey("int"));
}

TEST_F(Storage, AnUnreadableStoreIsSetAside) {
    ASSERT_TRUE(files.Write(KeyValueStore::FILE_NAME, R"({"a": 1, "b)"));
    EXPECT_FALSE(KeyValueStore(files).HasKey("a"));
    EXPECT_EQ(files.Read("preferences.json.damaged").bytes, R"({"a": 1, "b)");
}

TEST(Settings, TheExampleAndAMissingFileGiveTheDefaults) {
    const LogCapture log;
    const std::filesystem::path example = VIVAR_SOURCE_DIR "/settings.example.toml";
    ASSERT_TRUE(std::filesystem::exists(example));
    EXPECT_EQ(LoadSettings(example), SettingValues());
    EXPECT_EQ(LoadSettings("/no/such/file"), SettingValues());
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(Settings, ReadsValuesAndNamesMistakes) {
    const LogCapture log;
    const SettingValues values = ParseSettings("online.secret = 's'\nstand_ins.ads = 'skip'\nonline.typo = 1");
    EXPECT_EQ(values.online.secret, "s");
    EXPECT_EQ(values.standIns.ads, SettingValues::Ads::Skip);
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("online.typo")));

    const std::pair<const char*, const char*> mistakes[] = {
        {"\n[online", "settings:2:"},
        {"online.secret = 5", "online.secret must be a text"},
        {"stand_ins.ads = 'maybe'", "one of ask, finish, skip, off"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { ParseSettings(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(WallClock, ParsesTimesAndStepsWithoutDrift) {
    EXPECT_EQ(ParseUtcTime("0001-01-01T00:00:00Z"), 0);
    EXPECT_EQ(ParseUtcTime("2031-03-04T12:00:00Z"), SteppedClock::DEFAULT_START);
    for (const char* bad : {"", "2031-02-29T12:00:00Z", "2031-03-04T24:00:00Z", "2031-03-04 12:00:00"})
        EXPECT_EQ(ParseUtcTime(bad), std::nullopt) << bad;

    SteppedClock clock(0);
    for (int frame = 0; frame < 60; frame++)
        clock.AdvanceFrame();
    EXPECT_EQ(clock.utcTicks(), WallClock::TICKS_PER_SECOND);
    clock.Advance(-1e30);
    EXPECT_EQ(clock.utcTicks(), 0);
}

TEST(Resources, AreReadInPiecesOrWholeAndTellWhatIsMissing) {
    TemporaryFolder folder;
    const std::string bytes = "RIFF" + std::string(1000, 'x') + "end";
    std::ofstream(folder.path() / "clip.wav", std::ios::binary) << bytes;
    const Resources resources(folder.path());

    const auto read = resources.Open("clip.wav");
    int steps = 1;
    while (!read->Step(300))
        steps++;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(read->Finish(), bytes);

    const auto started = resources.Open("clip.wav");
    started->Step(10);
    EXPECT_EQ(started->Finish(), bytes);
    EXPECT_EQ(resources.Read("clip.wav"), bytes);

    EXPECT_TRUE(resources.Open("missing.wav")->Step(300));
    EXPECT_EQ(resources.Open("missing.wav")->Finish(), std::nullopt);
    EXPECT_EQ(resources.Read("missing.wav"), std::nullopt);
}

} // namespace
} // namespace platform
