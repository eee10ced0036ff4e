#include "platform/Resources.h"

#include <fstream>

namespace platform {
namespace {

std::filesystem::path FindAssetFolder() {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share" / "groovavivar" / "assets";
    return std::filesystem::is_directory(installed) ? installed : prefix / "assets";
}

} // namespace

Resources::Resources() : _root(FindAssetFolder()) {}

// In one piece of the file's size: a track of music is megabytes, and a growing buffer would take twice that.
std::optional<std::string> Resources::Read(std::string_view path) const {
    std::ifstream file(_root / path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

} // namespace platform
