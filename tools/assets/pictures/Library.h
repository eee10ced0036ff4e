#pragma once

#include "tools/assets/SourceError.h"
#include "tools/assets/pictures/Font.h"
#include "tools/assets/pictures/source/Statement.h"

#include <map>

namespace assets {

/// Where a hat's centre goes, from the bottom centre of a figure, y up.
struct HatAnchor {
    Location where;
    double x = 0;
    double y = 0;
};

/// A picture as its source gives it: a grid, or nothing, followed by operations.
struct Sprite {
    Location where;
    /// Empty for a picture that gets a file of its own.
    std::string atlas;
    bool isTrimmed = false;
    Image grid;
    std::vector<Statement> operations;
    std::optional<HatAnchor> hat;
};

/// A name that fits a pattern, and what each of the pattern's stars stood for.
struct Match {
    std::string name;
    std::vector<std::string> captures;
};

/// All sprites and fonts by name. Pictures are worked out on demand, so sources can refer to each other in any order.
class Library {
public:
    /// Sprites whose names start with an underscore are only parts of others.
    static bool IsPublished(std::string_view name) { return !name.starts_with('_'); }

    void Add(const std::string& name, Sprite sprite);
    void AddFont(Font font) { _fonts[font.name] = std::move(font); }

    const std::map<std::string, Sprite>& sprites() const { return _sprites; }
    const std::map<std::string, Font>& fonts() const { return _fonts; }
    bool Contains(const std::string& name) const { return _sprites.contains(name); }

    /// In a pattern `*` stands for any text within one folder, and `**` for any text.
    std::vector<Match> Find(std::string_view pattern) const;

    /// Throws std::invalid_argument for an unknown name and for a sprite that is made of itself.
    const Image& Picture(const std::string& name) const;

private:
    std::map<std::string, Sprite> _sprites;
    std::map<std::string, Font> _fonts;
    /// An empty entry is a picture being worked out.
    mutable std::map<std::string, std::optional<Image>> _pictures;
};

} // namespace assets
