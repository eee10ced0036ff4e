#pragma once

#include "game/app/Core.h"
#include "platform/Log.h"
#include "tests/play/HangGuard.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include <source_location>

/// Plays the real game in this process, on an empty data folder, with seed 1 and the clock at 2031-03-04T12:00:00Z.
/// It has all of `drive::Driver`. Set up `machine`, `files` and `clock`, then call `Start`; the game's own objects can
/// be reached from then on. A step that fails ends the test. Afterwards the game quits, and must leave no object alive.
class PlayTest : public testing::Test, private TemporaryFolder, public drive::Driver {
public:
    using Where = std::source_location;

    PlayTest();

    /// Takes effect at the next start.
    void UseSettings(std::string_view toml) { machine.settings = platform::ParseSettings(toml); }

    // As the driver's, but a failure names the test's line.
    using Driver::Tap;
    void Tap(std::string_view text, Where where = Where::current());
    void TapSprite(std::string_view name, Where where = Where::current());
    void Expect(std::string_view text, double seconds = DEFAULT_PATIENCE, Where where = Where::current());
    void ExpectGone(std::string_view text, double seconds = DEFAULT_PATIENCE, Where where = Where::current());
    void Press(std::string_view text, Where where = Where::current());
    /// Runs commands as a script would.
    void Play(const std::string& script, Where where = Where::current());

    /// The visible labels, back to front.
    std::vector<std::string> Texts() { return Look().texts(); }
    /// One field of the events of one kind, such as ("sound", "path"). Like `Events`, it uses up all events so far.
    std::vector<std::string> Reported(std::string_view kind, std::string_view field);
    /// Deletes everything in the data folder, as a lost or wiped disk would. The game must not be running.
    void LoseDataFolder();

    /// The game's log, which is printed when the test fails.
    platform::LogCapture log;

protected:
    void TearDown() override;

private:
    void Step(Where where, const std::function<void()>& step);

    HangGuard _hangGuard;
};
