/*
 * Stores sprites by name, finds them by pattern and works out their pictures. Picture starts from
 * a sprite's grid and applies its operations in order; these are given the library and can ask it
 * for other pictures, so calls may nest. Finished pictures are kept for later calls.
 */
#include "tools/assets/pictures/Library.h"

#include "tools/assets/pictures/source/Operations.h"

namespace assets {
namespace {

bool Fits(std::string_view pattern, std::string_view name, std::vector<std::string>& captures) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos)
        return pattern == name;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    name.remove_prefix(star);
    const bool crossesFolders = pattern.substr(star).starts_with("**");
    pattern.remove_prefix(star + (crossesFolders ? 2 : 1));
    // A single star reaches no further than the next slash. Shorter texts are tried first, so
    // "*_*" splits "a_b_c" into "a" and "b_c".
    const std::size_t longest = std::min(name.size(), crossesFolders ? name.npos : name.find('/'));
    for (std::size_t length = 0; length <= longest; length++) {
        if (!Fits(pattern, name.substr(length), captures))
            continue;
        // The recursion has already added the later stars, so this one goes in front to keep the
        // pattern's order.
        captures.emplace(captures.begin(), name.substr(0, length));
        return true;
    }
    return false;
}

} // namespace

void Library::Add(const std::string& name, Sprite sprite) {
    if (const auto first = _sprites.find(name); first != _sprites.end()) {
        const Location& other = first->second.where;
        throw SourceError(sprite.where, "'{}' is already defined at {}:{}", name, other.file, other.line);
    }
    _sprites.emplace(name, std::move(sprite));
}

std::vector<Match> Library::Find(std::string_view pattern) const {
    std::vector<Match> matches;
    for (const auto& [name, sprite] : _sprites) {
        // Parts are found only by a pattern that itself starts with an underscore, so "*" leaves
        // them out.
        if (IsPublished(name) != IsPublished(pattern))
            continue;
        if (std::vector<std::string> captures; Fits(pattern, name, captures))
            matches.push_back({name, captures});
    }
    return matches;
}

const Image& Library::Picture(const std::string& name) const {
    if (!Contains(name))
        throw std::invalid_argument(fmt::format("there is no sprite '{}'", name));
    // The empty entry goes in before the work starts. If an operation comes back to this name, it
    // finds the entry neither new nor filled, which ends the circle with an error.
    const auto [entry, isNew] = _pictures.try_emplace(name);
    if (isNew) {
        const Sprite& sprite = _sprites.at(name);
        Image image = sprite.grid;
        for (const Statement& operation : sprite.operations)
            image = Apply(operation, std::move(image), *this);
        entry->second = std::move(image);
    }
    if (!entry->second)
        throw std::invalid_argument(fmt::format("'{}' is made of itself", name));
    return *entry->second;
}

} // namespace assets
