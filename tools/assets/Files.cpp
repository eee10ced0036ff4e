/*
 * Reads, writes and finds files for the asset tools, and throws std::runtime_error with the path
 * when a file cannot be opened or written.
 */
#include "tools/assets/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace assets {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failed write while it can still be reported, as the destructor
    // would swallow it.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& root, std::string_view extension) {
    if (!std::filesystem::is_directory(root))
        return {root};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps results the same on every machine.
    std::ranges::sort(files);
    return files;
}

} // namespace assets
