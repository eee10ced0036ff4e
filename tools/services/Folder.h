#pragma once

#include "framework/qv/QVDictionaryExtensions.h"
#include "platform/storage/Files.h"

#include <vector>

namespace services {

/// Random digits and consonants, which are easy to read out and spell no words.
std::string RandomCode(std::size_t length);
/// Whether a text from a request could be such a code, and so is safe in a file's name.
bool IsCode(std::string_view text);
/// Writes one line to standard output at once, without the control characters that a client may have sent.
void Print(std::string line);

/// Everything the services remember, one file to a record. A failed write throws.
class Folder {
public:
    /// The most that a record's reader takes: a record holds at most one pushed save, with room to spare. A longer
    /// one is not written.
    static constexpr std::size_t MAX_RECORD_BYTES = 16 << 20;

    explicit Folder(const std::filesystem::path& path) : _files(path) {}

    /// Empty, or null, when there is no such file.
    std::string ReadText(std::string_view name) const { return _files.Read(name, MAX_RECORD_BYTES).bytes; }
    Json Read(std::string_view name) const;
    void WriteText(std::string_view name, std::string_view text);
    void Write(std::string_view name, const Json& record);
    void WriteIfMissing(std::string_view name, std::string_view text);
    void Delete(std::string_view name);
    /// The records whose names begin so, in order.
    std::vector<std::string> List(std::string_view prefix) const;

    platform::Files& files() { return _files; }

private:
    platform::Files _files;
};

} // namespace services
