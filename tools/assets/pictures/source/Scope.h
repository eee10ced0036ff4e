#pragma once

#include "tools/assets/pictures/source/Block.h"
#include "tools/assets/pictures/source/Statement.h"
#include "tools/assets/pictures/source/Variables.h"

namespace assets {

/// What the lines above have set, for the lines below. Every source file starts with a fresh one.
struct Scope {
    /// The line's words, with its variables replaced.
    Statement Read(const Block& line) const {
        const std::string_view code = std::string_view(line.text).substr(0, line.text.find(" # "));
        return {line.where, SplitWords(Substitute(code, variables, line.where)), palette};
    }

    std::shared_ptr<const Palette> palette = std::make_shared<Palette>();
    Variables variables;
    std::map<std::string, const Block*> templates;
    std::string atlas = "MainAtlas";
    int depth = 0;
};

} // namespace assets
