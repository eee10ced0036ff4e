#include "platform/Resources.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

/// The path of this program, or none where the system does not tell it.
std::filesystem::path RunningProgram() {
    std::error_code unreadable;
    return std::filesystem::read_symlink("/proc/self/exe", unreadable);
}

class FinishedRead final : public ResourceRead {
public:
    explicit FinishedRead(std::optional<std::string> bytes) : _bytes(std::move(bytes)) {}

    bool Step(std::size_t) override { return true; }
    std::optional<std::string> Finish() override { return std::move(_bytes); }

private:
    std::optional<std::string> _bytes;
};

/// Into one piece of the file's size: a track of music is megabytes, and a growing buffer would take twice that.
class FileRead final : public ResourceRead {
public:
    explicit FileRead(const std::filesystem::path& file) : _file(file, std::ios::binary | std::ios::ate) {
        if (_file)
            _bytes.resize(static_cast<std::size_t>(_file.tellg()));
        _file.seekg(0);
    }

    bool Step(std::size_t bytes) override {
        if (!_file || _done == _bytes.size())
            return true;
        const std::size_t count = std::min(bytes, _bytes.size() - _done);
        if (_file.read(_bytes.data() + _done, static_cast<std::streamsize>(count)))
            _done += count;
        return !_file || _done == _bytes.size();
    }

    std::optional<std::string> Finish() override {
        Step(_bytes.size());
        if (!_file || _done != _bytes.size())
            return std::nullopt;
        return std::move(_bytes);
    }

private:
    std::ifstream _file;
    std::string _bytes;
    std::size_t _done = 0;
};

} // namespace

std::unique_ptr<ResourceRead> ResourceRead::Done(std::optional<std::string> bytes) {
    return std::make_unique<FinishedRead>(std::move(bytes));
}

std::filesystem::path Resources::FindAssets(const std::filesystem::path& program) {
    const auto prefix = program.parent_path().parent_path();
    // Not share/groovavivar, the default data folder, where an earlier install left them: they may be gone, or old.
    auto installed = prefix / "share" / "games" / "groovavivar" / "assets";
    // A folder on the way that may not be searched hides the installed assets as well as their absence does.
    std::error_code unreachable;
    if (std::filesystem::is_directory(installed, unreachable))
        return installed;
    // Where neither is there, the start names where an install lays them, unless the program lies in a build folder.
    auto built = prefix / "assets";
    return std::filesystem::is_directory(built, unreachable) ||
                   std::filesystem::exists(prefix / "CMakeCache.txt", unreachable)
               ? built
               : installed;
}

Resources::Resources() : _root(FindAssets(RunningProgram())) {}

std::unique_ptr<ResourceRead> Resources::Open(std::string_view path) const {
    return std::make_unique<FileRead>(_root / path);
}

void RequireAssetFolder(const Resources& resources) {
    const char* root = resources.root().c_str();
    const int problem = [root] {
        struct stat status = {};
        // A folder on the way that may not be searched hides them as their absence does.
        if (::stat(root, &status) != 0)
            return errno == EACCES ? ENOENT : errno;
        if (!S_ISDIR(status.st_mode))
            return ENOTDIR;
        return ::faccessat(AT_FDCWD, root, X_OK, AT_EACCESS) == 0 ? 0 : errno;
    }();
    if (problem)
        throw std::runtime_error(
            fmt::format("Could not find the game's assets in {}: {}", root, std::strerror(problem)));
}

} // namespace platform
