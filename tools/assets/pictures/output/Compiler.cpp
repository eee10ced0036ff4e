#include "tools/assets/pictures/output/Compiler.h"

#include "tools/assets/pictures/output/Animals.h"
#include "tools/assets/pictures/output/Atlas.h"

#include <algorithm>

namespace assets {
namespace {

constexpr const char* ATLASES[] = {"MainAtlas", "TrophyAtlas"};

} // namespace

OutputFiles CompilePictures(const Library& library) {
    OutputFiles files;
    // First, so that an animal that lacks a figure is told of at its own line, not at a sprite that uses the figure.
    files["Data/HatAnchors.json"] = MakeHatAnchorTable(library);
    for (const auto& [name, sprite] : library.sprites()) {
        const Image& picture = library.Picture(name);
        if (sprite.atlas.empty()) {
            files[name + ".png"] = platform::EncodePng(picture);
        } else if (std::ranges::count(ATLASES, sprite.atlas) == 0) {
            throw SourceError(sprite.where, "the atlas '{}' is none of {}", sprite.atlas, fmt::join(ATLASES, ", "));
        }
    }
    for (const std::string name : ATLASES) {
        const Atlas atlas = PackAtlas(library, name);
        files["Atlases/" + name + ".png"] = platform::EncodePng(atlas.texture);
        files["Atlases/" + name + ".json"] = atlas.frameTable;
    }
    for (const auto& [name, font] : library.fonts())
        files["Atlases/Fonts/" + name + ".txt"] = font.Compile().description;
    return files;
}

} // namespace assets
