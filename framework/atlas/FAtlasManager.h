#pragma once

#include "framework/atlas/FAtlas.h"
#include "framework/text/FFont.h"

#include <string_view>
#include <unordered_map>
#include <vector>

/// The registry of atlases, and of their elements under names that are unique across all of them.
/// Loading a name that is loaded already returns what is there.
class FAtlasManager {
public:
    FAtlas* LoadAtlas(const std::string& atlasPath, bool shouldUseResourceSuffix = true);
    /// Loads a texture as one element that is named after its path.
    FAtlas* LoadImage(const std::string& imagePath, bool shouldUseResourceSuffix = true);
    FAtlas* LoadAtlasFromTexture(const std::string& name, std::shared_ptr<platform::Texture> texture);
    FAtlas* LoadAtlasFromTexture(const std::string& name, const std::string& dataPath,
                                 std::shared_ptr<platform::Texture> texture);
    /// An empty `dataPath` means a single image.
    FAtlas* ActuallyLoadAtlasOrImage(const std::string& name, const std::string& imagePath,
                                     const std::string& dataPath);
    /// Loads `atlasPath`_0, `atlasPath`_1 and so on, up to the first that is missing.
    void LoadSequentialAtlases(const std::string& atlasPath, bool shouldUseResourceSuffix = true);

    void UnloadAtlas(std::string_view atlasPath) { ActuallyUnloadAtlasOrImage(atlasPath); }
    void UnloadImage(std::string_view imagePath) { ActuallyUnloadAtlasOrImage(imagePath); }

    /// Null when there is none.
    FAtlas* GetAtlasWithName(std::string_view name) const;
    bool DoesContainAtlas(std::string_view name) const { return GetAtlasWithName(name) != nullptr; }

    /// Raises when there is none.
    FAtlasElement* GetElementWithName(std::string_view elementName) const;
    bool DoesContainElementWithName(std::string_view elementName) const;
    void AddElement(FAtlasElement* element);
    void LogAllElementNames() const;

    /// Registers a font for good. Raises when its name is taken, or its glyph sheet or description is missing.
    void LoadFont(const std::string& name, std::string_view elementName, const std::string& configPath, float offsetX,
                  float offsetY, FTextParams textParams = {});
    /// Raises when there is none.
    const FFont* GetFontWithName(std::string_view fontName) const;

private:
    FAtlas* LoadResource(const std::string& name, const std::string& resourcePath, const std::string& dataPath);
    FAtlas* AddAtlas(const std::string& name, const std::string& imagePath, const std::string& dataPath,
                     std::shared_ptr<platform::Texture> texture);
    void ActuallyUnloadAtlasOrImage(std::string_view name);
    std::string DescribeMissingElement(std::string_view elementName) const;

    /// Every atlas ever loaded, by index: a node may go on holding an element of one that is unloaded.
    std::deque<FAtlas> _allAtlases;
    std::vector<FAtlas*> _atlases;
    std::vector<FAtlasElement*> _allElements;
    std::unordered_map<std::string_view, FAtlasElement*> _allElementsByName;
    std::map<std::string, FFont, std::less<>> _fontsByName;
};
