#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

std::string ReadFile(const std::filesystem::path& path);

/// Writes a file, and the folders that lead to it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file with the extension below `root`, sorted; or `root` itself if it is a file.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& root, std::string_view extension);

} // namespace assets
