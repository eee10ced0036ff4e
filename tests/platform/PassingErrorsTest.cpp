#include "platform/Log.h"
#include "platform/storage/FileCalls.h"
#include "platform/storage/Files.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A data folder, and another one where a link of its files may lead.
struct PassingErrors : testing::Test {
    static constexpr std::size_t BOUND = 1 << 20;
    static constexpr const char* BYTES = R"({"park":"whole"})";

    /// Errors that keep coming are tried again at once, rather than for a second.
    PassingErrors() {
        files.shouldWaitForDisk = false;
        files.firstPassingPause = std::chrono::milliseconds(0);
    }

    static void Put(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    /// Everything in both folders, a link with where it leads.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry : fs::directory_iterator(in)) {
                const std::string name = entry.path().filename();
                names.insert(entry.is_symlink() ? fmt::format("{} -> {}", name, fs::read_symlink(entry.path()).string())
                                                : name);
            }
        }
        return names;
    }

    /// "save" as a plain file, or as a link into the other folder; both hold `BYTES`.
    void MakeSave(bool isLinked) {
        for (const fs::path& in : {folder.path(), other.path()}) {
            for (const auto& entry : fs::directory_iterator(in))
                fs::remove_all(entry.path());
        }
        if (!isLinked) {
            Put(files.PathOf("save"), BYTES);
            return;
        }
        Put(other.path() / "park", BYTES);
        fs::create_symlink(other.path() / "park", files.PathOf("save"));
    }

    /// Fails the calls of that step on "save", with that errno: the first `times` of them.
    void Fail(FileStep failing, int number, int times) {
        files.failWith = number;
        files.shouldFail = [failing, times, count = 0](FileStep step, std::string_view name) mutable {
            return step == failing && name == "save" && count++ < times;
        };
    }

    TemporaryFolder folder;
    TemporaryFolder other;
    Files files{folder.path()};
    LogCapture log;
};

constexpr FileStep READ_STEPS[] = {FileStep::Look, FileStep::Open, FileStep::LookOpened, FileStep::Read};
constexpr int PASSING_ERRORS[] = {EIO, EAGAIN, EMFILE, ENFILE, ENOMEM};

std::string Describe(bool isLinked, FileStep step, int number) {
    return fmt::format("{}, step {}, {}", isLinked ? "linked" : "plain", static_cast<int>(step), std::strerror(number));
}

TEST_F(PassingErrors, OnePassingErrorInAReadIsTriedAgainAndTheFileIsWhole) {
    for (const bool isLinked : {false, true}) {
        for (const FileStep step : READ_STEPS) {
            for (const int number : PASSING_ERRORS) {
                SCOPED_TRACE(Describe(isLinked, step, number));
                MakeSave(isLinked);
                const std::set<std::string> names = Names();
                Fail(step, number, 1);
                const FileResult read = files.ReadOrSetAside("save", BOUND);
                files.shouldFail = nullptr;
                EXPECT_EQ(read.error, "");
                EXPECT_EQ(read.bytes, BYTES);
                EXPECT_EQ(Names(), names);
                EXPECT_THAT(log.lines, IsEmpty());
            }
        }
    }
}

// Only what is of no kind that the game writes is set aside. What refuses to be opened, and a trouble that may pass,
// leave the file where it is, as not answered, with one line in the log, so that the next read may find it whole.
TEST_F(PassingErrors, APassingErrorThatKeepsComingIsNoDamage) {
    enum class Taken { Unanswered, SetAside, Missing };
    struct Case {
        FileStep step;
        int number;
        Taken taken;
    };
    std::vector<Case> cases;
    for (const FileStep step : READ_STEPS) {
        for (const int number : PASSING_ERRORS)
            cases.push_back({step, number, Taken::Unanswered});
    }
    cases.push_back({FileStep::Open, EACCES, Taken::Unanswered});
    cases.push_back({FileStep::Look, EACCES, Taken::Unanswered});
    cases.push_back({FileStep::Read, EISDIR, Taken::Unanswered});
    cases.push_back({FileStep::Look, ELOOP, Taken::SetAside});
    cases.push_back({FileStep::Look, ENOENT, Taken::Missing});
    for (const bool isLinked : {false, true}) {
        for (const auto& [step, number, taken] : cases) {
            SCOPED_TRACE(Describe(isLinked, step, number));
            MakeSave(isLinked);
            const std::set<std::string> names = Names();
            log.lines.clear();
            Fail(step, number, 1000);
            const FileResult read = files.ReadOrSetAside("save", BOUND);
            files.shouldFail = nullptr;
            EXPECT_THAT(read.error, HasSubstr(std::strerror(number)));
            EXPECT_EQ(read.isUnanswered, taken == Taken::Unanswered);
            EXPECT_EQ(read.isUnfit, taken == Taken::SetAside);
            EXPECT_EQ(read.isMissing, taken == Taken::Missing);
            EXPECT_EQ(files.Exists("save.damaged"), taken == Taken::SetAside);
            if (taken != Taken::SetAside) {
                EXPECT_EQ(Names(), names);
                EXPECT_EQ(files.Read("save", BOUND).bytes, BYTES) << "The next read finds it whole";
            }
            EXPECT_THAT(log.lines, testing::SizeIs(taken == Taken::Missing ? 0 : 1));
        }
    }
}

// A burst of errors within the second that the tries last passes, whatever the machine's speed; and a signal that
// keeps cutting a call short is an error that keeps coming, as any other.
TEST_F(PassingErrors, TheTriesLastAboutASecondAndEndEvenForASignalThatKeepsComing) {
    MakeSave(false);
    files.firstPassingPause = FIRST_PASSING_PAUSE;
    const auto start = std::chrono::steady_clock::now();
    files.failWith = EIO;
    files.shouldFail = [&](FileStep step, std::string_view) {
        return step == FileStep::Read && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400);
    };
    const FileResult read = files.ReadOrSetAside("save", BOUND);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.bytes, BYTES);

    int calls = 0;
    const long result = FileCalls().Attempt(FileStep::Read, "save", [&] {
        calls++;
        errno = EINTR;
        return -1L;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(errno, EINTR);
    EXPECT_GT(calls, 1);
    EXPECT_LE(calls, 1000);
}

TEST_F(PassingErrors, WhatIsNoRegularFileIsKnownByItsKindAndNeverOpened) {
    for (const Odd odd : {Odd::Pipe, Odd::LinkToZeros, Odd::Folder, Odd::Socket, Odd::LinkToTerminal}) {
        SCOPED_TRACE(NameOf(odd));
        MakeOdd(files.PathOf("save"), odd);
        std::vector<FileStep> steps;
        files.shouldFail = [&](FileStep step, std::string_view) {
            steps.push_back(step);
            return false;
        };
        const FileResult read = files.Read("save", BOUND);
        files.shouldFail = nullptr;
        EXPECT_EQ(read.error, "Could not read save: it is no regular file");
        EXPECT_TRUE(read.isUnfit);
        EXPECT_THAT(steps, ElementsAre(FileStep::Look));
    }
}

// Another file put in its place between the look at its kind and the opening is not what is read.
TEST_F(PassingErrors, TheFileOpenedIsTheOneWhoseKindWasAsked) {
    Put(files.PathOf("save"), BYTES);
    Put(files.PathOf("stranger"), "a stranger's bytes");
    bool isSwapped = false;
    files.shouldFail = [&](FileStep step, std::string_view) {
        // Put in place just before the first opening, and gone again right after it.
        if (step == FileStep::Open && !isSwapped) {
            fs::rename(files.PathOf("save"), files.PathOf("kept"));
            fs::rename(files.PathOf("stranger"), files.PathOf("save"));
            isSwapped = true;
        } else if (step == FileStep::LookOpened && fs::exists(files.PathOf("kept"))) {
            fs::rename(files.PathOf("kept"), files.PathOf("save"));
        }
        return false;
    };
    const FileResult read = files.Read("save", BOUND);
    files.shouldFail = nullptr;
    EXPECT_TRUE(isSwapped);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.bytes, BYTES);
}

// A write never replaces what may be there but cannot be reached now: neither a link whose target cannot be looked at,
// nor that target. (One that leads nowhere gives way to the file, as `LinkedFiles` shows.)
TEST_F(PassingErrors, AWriteLeavesALinkWhoseTargetCannotBeReachedNow) {
    const struct {
        /// Of the looks at what lies under the name: 0 is the name itself, 1 the file that its link leads to.
        int look;
        int number;
    } cases[] = {{0, EIO}, {1, EIO}, {1, ENOMEM}, {1, EAGAIN}, {1, EACCES}};
    for (const auto& [look, number] : cases) {
        SCOPED_TRACE(fmt::format("look {}, {}", look, std::strerror(number)));
        MakeSave(true);
        const std::set<std::string> names = Names();
        files.failWith = number;
        files.shouldFail = [&, count = 0](FileStep step, std::string_view) mutable {
            return step == FileStep::Look && count++ == look;
        };
        const FileResult written = files.Write("save", "new", BOUND);
        files.shouldFail = nullptr;
        EXPECT_THAT(written.error, HasSubstr(std::strerror(number)));
        EXPECT_EQ(Names(), names);
        EXPECT_EQ(files.Read("save", BOUND).bytes, BYTES);
    }
}

} // namespace
} // namespace platform
