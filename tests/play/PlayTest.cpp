/*
 * Passes the driver's steps through `Step`, which puts the place of the test's call in front of a
 * driver error. `TearDown` then describes a failure, ends the game if it still runs and counts the
 * objects left.
 */
#include "tests/play/PlayTest.h"

#include "framework/core/Object.h"
#include "tools/drive/Commands.h"

#include <fmt/ranges.h>

#include <sstream>

// `TemporaryFolder` stands before `Driver` among the bases, so the folder exists by the time its
// path is passed on.
PlayTest::PlayTest() : Driver(path()) {
    files.shouldWaitForDisk = false;
}

void PlayTest::TearDown() {
    // Comes before `Quit`, while there may still be a screen to describe.
    if (HasFailure())
        fmt::print("{}\nLog:\n{}\n", DescribeScreen(), fmt::join(log.lines, "\n"));
    if (isRunning())
        Quit();
    Object::Collect();
    EXPECT_EQ(Object::liveCount(), 0u) << "Objects have outlived the game: a cycle of Refs, or a static one?";
}

void PlayTest::LoseDataFolder() {
    // A write still under way could otherwise bring a file back after the deletion.
    files.WaitForWrites();
    // The entries are listed first, because deleting during the iteration could change what it
    // yields.
    const std::vector<std::filesystem::directory_entry> entries(std::filesystem::directory_iterator(files.folder()),
                                                                {});
    for (const auto& entry : entries)
        std::filesystem::remove_all(entry.path());
}

// Only a `DriveError` is translated; other exceptions pass through unchanged.
void PlayTest::Step(Where where, const std::function<void()>& step) {
    try {
        step();
    } catch (const drive::DriveError& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), error.what()));
    }
}

void PlayTest::Tap(std::string_view text, Where where) {
    Step(where, [&] { Driver::Tap(text); });
}

void PlayTest::TapSprite(std::string_view name, Where where) {
    Step(where, [&] { Driver::TapSprite(name); });
}

void PlayTest::Expect(std::string_view text, double seconds, Where where) {
    Step(where, [&] { Driver::Expect(text, seconds); });
}

void PlayTest::ExpectGone(std::string_view text, double seconds, Where where) {
    Step(where, [&] { Driver::ExpectGone(text, seconds); });
}

void PlayTest::Press(std::string_view text, Where where) {
    Step(where, [&] { Driver::Press(text); });
}

void PlayTest::Play(const std::string& script, Where where) {
    std::istringstream lines(script);
    // A failure in any line of the script names the place of the `Play` call.
    for (std::string line; std::getline(lines, line);)
        Step(where, [&] { drive::RunCommand(*this, line); });
}

std::vector<std::string> PlayTest::Reported(std::string_view kind, std::string_view field) {
    std::vector<std::string> values;
    for (const platform::Event& event : Events()) {
        if (event.kind == kind)
            values.push_back(event.Text(field));
    }
    return values;
}
