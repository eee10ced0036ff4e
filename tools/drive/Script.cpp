/*
 * Feeds lines of text to a driver one at a time and writes what comes of them as lines of JSON.
 * Both entry points share RunLine, which answers a failure and throws it on, so that a script can
 * stop there while a dialogue carries on. Each quits a game that still runs at the end, but not
 * after an exception other than DriveError.
 */
#include "tools/drive/Script.h"

#include "platform/Log.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace drive {
namespace {

// The fields are merged over `ok`, so one of that name would replace it. The flush lets a program
// on a pipe read this answer before it sends its next command.
void Answer(std::ostream& answers, bool isOk, const Json& fields) {
    Json answer{{"ok", isOk}};
    answer.update(fields);
    answers << ToJsonText(answer) << std::endl;
}

/// Runs and answers one line. A failure is answered and then thrown on.
Sequel RunLine(Driver& driver, const std::string& line, std::ostream& answers) {
    try {
        const std::optional<Outcome> outcome = RunCommand(driver, line);
        if (!outcome)
            return Sequel::GoOn;
        Answer(answers, true, outcome->fields);
        // _Exit runs no destructors and flushes no streams, so the answer must be out before it.
        if (outcome->sequel == Sequel::EndProcess)
            std::_Exit(EXIT_SUCCESS);
        return outcome->sequel;
    } catch (const std::exception& error) {
        Answer(answers, false, {{"error", error.what()}});
        throw;
    }
}

void QuitIfRunning(Driver& driver) {
    if (driver.isRunning())
        driver.Quit();
}

} // namespace

bool RunScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& answers) {
    std::string line;
    int lineNumber = 0;
    try {
        for (Sequel sequel = Sequel::GoOn; sequel == Sequel::GoOn && std::getline(script, line);) {
            // Counted before the line runs, so the log names the failing line, from 1.
            lineNumber++;
            sequel = RunLine(driver, line, answers);
        }
    } catch (const std::exception& error) {
        platform::Log("{}:{}: {}\n{}\n{}", scriptName, lineNumber, line, error.what(), driver.DescribeScreen());
        // A game that has thrown may be in any state, and must not save it.
        if (dynamic_cast<const DriveError*>(&error))
            QuitIfRunning(driver);
        return false;
    }
    QuitIfRunning(driver);
    return true;
}

void RunDialogue(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; driver.isRunning() && std::getline(commands, line);) {
        try {
            RunLine(driver, line, answers);
        } catch (const DriveError&) {
            // It has been answered.
        }
    }
    QuitIfRunning(driver);
}

} // namespace drive
