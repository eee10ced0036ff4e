#pragma once

#include "platform/Service.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// One file of the assets, read a piece at a time, so that a large one need not hold up a frame.
class ResourceRead {
public:
    /// A read that is over before it starts: it gives these bytes, or nothing.
    static std::unique_ptr<ResourceRead> Done(std::optional<std::string> bytes);

    virtual ~ResourceRead() = default;

    /// Reads up to so many more bytes. True once nothing is left to read, also after a failure.
    virtual bool Step(std::size_t bytes) = 0;
    /// Reads what is left, and gives the whole file, or nothing when there is none or it could not be read.
    virtual std::optional<std::string> Finish() = 0;
};

/// The compiled assets that ship with the game.
class Resources : public Service<Resources> {
public:
    /// Finds the assets relative to the running program, in a build folder or an installation.
    Resources();
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}
    virtual ~Resources() = default;

    /// Begins to read a file such as "Audio/Music/HappyDay.wav".
    virtual std::unique_ptr<ResourceRead> Open(std::string_view path) const;
    /// The bytes of a file such as "Atlases/MainAtlas.json", or nothing when there is none.
    std::optional<std::string> Read(std::string_view path) const { return Open(path)->Finish(); }

    const std::filesystem::path& root() const { return _root; }

    /// The assets of the program at this path: installed beside it under share/games/, or else those of its build
    /// folder. Where neither is there, the installed place, unless the program lies in a build folder. A folder that
    /// cannot be searched holds none.
    static std::filesystem::path FindAssets(const std::filesystem::path& program);

private:
    std::filesystem::path _root;
};

/// Throws one plain line when the assets' folder is not there or may not be searched, so that a start stops before
/// its window opens, rather than at its first picture.
void RequireAssetFolder(const Resources& resources);

} // namespace platform
