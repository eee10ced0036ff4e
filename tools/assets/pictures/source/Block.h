#pragma once

#include "tools/assets/SourceError.h"

#include <filesystem>
#include <vector>

namespace assets {

/// A line of a source with the lines that belong to it: a sprite's rows and operations, or a loop's body.
struct Block {
    std::string_view keyword() const { return std::string_view(text).substr(0, text.find(' ')); }

    Location where;
    std::string text;
    std::vector<Block> body;
};

/// Reads a source, dropping comments and indentation and joining lines that end in a backslash.
std::vector<Block> ReadBlocks(const std::filesystem::path& file);

} // namespace assets
