#pragma once

#include "platform/Service.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The compiled assets that ship with the game.
class Resources : public Service<Resources> {
public:
    /// Finds the assets relative to the running program, in a build folder or an installation.
    Resources();
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}
    virtual ~Resources() = default;

    /// The bytes of a file such as "Atlases/MainAtlas.json", or nothing when there is none.
    virtual std::optional<std::string> Read(std::string_view path) const;

    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

} // namespace platform
