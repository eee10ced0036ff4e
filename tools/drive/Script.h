#pragma once

#include <iosfwd>
#include <string_view>

namespace drive {

class Driver;

/// Answers each command with one line of JSON, and quits the game at the end. False when a command failed.
bool RunScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& answers);

/// The same for someone who reads the answers: it goes on after a failure, and ends when the game quits.
void RunDialogue(Driver& driver, std::istream& commands, std::ostream& answers);

} // namespace drive
