/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder of its own, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "groovavivar-XXXXXX";
        // Replaces the six X's in place, so `pattern` holds the real name only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Could not create a temporary folder");
        _path = pattern;
    }
    // A copy's destructor would delete the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
