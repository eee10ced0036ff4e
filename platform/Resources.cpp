#include "platform/Resources.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::filesystem::path FindAssetFolder() {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share" / "groovavivar" / "assets";
    return std::filesystem::is_directory(installed) ? installed : prefix / "assets";
}

} // namespace

Resources::Resources() : _root(FindAssetFolder()) {}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const std::ifstream file(_root / path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace platform
