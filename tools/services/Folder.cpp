/*
 * Stores records as JSON files and makes the codes that name many of them. Every write goes
 * through WriteText, and so shares one size limit, owner-only access and an exception on failure.
 */
#include "tools/services/Folder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <random>

namespace services {
namespace {

// Capitals only, so callers must raise typed codes first. With no dot, slash or hyphen in the set,
// "../B2" is no code.
constexpr std::string_view CODE_CHARACTERS = "0123456789BCDFGHJKLMNPQRSTVWXYZ";
constexpr std::size_t MAX_CODE_LENGTH = 64;

void Require(const platform::FileResult& result) {
    if (!result)
        throw std::runtime_error(result.error);
}

} // namespace

std::string RandomCode(std::size_t length) {
    std::random_device entropy;
    // Both bounds are included, hence the minus one.
    std::uniform_int_distribution<std::size_t> index(0, CODE_CHARACTERS.size() - 1);
    std::string code(length, ' ');
    std::ranges::generate(code, [&] { return CODE_CHARACTERS[index(entropy)]; });
    return code;
}

bool IsCode(std::string_view text) {
    return !text.empty() && text.size() <= MAX_CODE_LENGTH && text.find_first_not_of(CODE_CHARACTERS) == text.npos;
}

void Print(std::string line) {
    // The byte is unsigned, so that the bytes of UTF-8 letters do not count as negative and turn
    // into spaces. A line break does, which keeps one call to one line.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    std::ranges::replace_if(line, isControl, ' ');
    std::cout << line << std::endl;
}

Json Folder::Read(std::string_view name) const {
    return ParseJson(ReadText(name));
}

void Folder::WriteText(std::string_view name, std::string_view text) {
    Require(_files.Write(name, text, MAX_RECORD_BYTES, platform::FileAccess::OwnerOnly));
}

void Folder::Write(std::string_view name, const Json& record) {
    WriteText(name, ToJsonText(record));
}

void Folder::WriteIfMissing(std::string_view name, std::string_view text) {
    if (!_files.Exists(name))
        WriteText(name, text);
}

void Folder::Delete(std::string_view name) {
    Require(_files.Delete(name));
}

std::vector<std::string> Folder::List(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_files.folder())) {
        if (const std::string name = entry.path().filename(); name.starts_with(prefix) && name.ends_with(".json"))
            names.push_back(name);
    }
    // The directory gives its entries in no set order. This one goes by characters, so "10" comes
    // before "9".
    std::ranges::sort(names);
    return names;
}

} // namespace services
