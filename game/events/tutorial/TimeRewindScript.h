#pragma once

#include <map>
#include <string>
#include <vector>

/// How the keeper greets the player after each time rewind, ever more sure that they have met before.
struct TimeRewindScript {
    TimeRewindScript();

    /// The pages, by the slug of the region whose timeless animal the rewind opened.
    const std::map<std::string, std::vector<std::string>> scripts;
};
