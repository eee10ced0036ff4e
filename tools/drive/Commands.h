#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace drive {

class Driver;

/// What is to happen once a command has been answered.
enum class Sequel { GoOn, EndScript, EndProcess };

struct Outcome {
    /// The fields of the answer after "ok", as a JSON object.
    Json fields;
    Sequel sequel = Sequel::GoOn;
};

/// Carries out one line of a script; nothing for a line without a command. A failure is a `DriveError`.
std::optional<Outcome> RunCommand(Driver& driver, std::string_view line);

/// The commands, one a line.
std::string DescribeCommands();

} // namespace drive
