/*
 * Loads textures from resources, turns them into atlases, and keeps elements and fonts findable by
 * name. The load methods end in AddAtlas, which stores the atlas and registers its elements;
 * before that they look the name up, so a repeat gets the existing atlas. _allAtlases owns the
 * atlases, while the other atlas and element containers point into it and cover what is currently
 * loaded. Unloading therefore clears those and leaves the object itself in place.
 */
#include "framework/atlas/FAtlasManager.h"

#include "framework/core/Vexlo.h"
#include "framework/core/VexloException.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

std::string ResourcePathOf(const std::string& path, bool shouldUseResourceSuffix) {
    return shouldUseResourceSuffix ? path + Vexlo::resourceSuffix : path;
}

// Gives null both when the file is missing and when its bytes don't decode as PNG, so callers
// can't tell the two apart.
std::shared_ptr<platform::Texture> LoadTexture(const std::string& file) {
    const auto bytes = platform::Resources::Get().Read(file);
    const auto image = bytes ? platform::DecodePng(*bytes) : std::nullopt;
    return image ? platform::Graphics::Get().CreateTexture(*image) : nullptr;
}

} // namespace

// The atlas is registered under the path without the suffix, so lookups and unloading must use
// that form too.
FAtlas* FAtlasManager::LoadAtlas(const std::string& atlasPath, bool shouldUseResourceSuffix) {
    const std::string resourcePath = ResourcePathOf(atlasPath, shouldUseResourceSuffix);
    return LoadResource(atlasPath, resourcePath, resourcePath);
}

FAtlas* FAtlasManager::LoadImage(const std::string& imagePath, bool shouldUseResourceSuffix) {
    return LoadResource(imagePath, ResourcePathOf(imagePath, shouldUseResourceSuffix), "");
}

FAtlas* FAtlasManager::LoadResource(const std::string& name, const std::string& resourcePath,
                                    const std::string& dataPath) {
    if (FAtlas* loaded = GetAtlasWithName(name))
        return loaded;
    // The _png.bytes form is tried first; only when it gives no texture does the plain .png get
    // its turn, and failure there raises.
    if (auto texture = LoadTexture(resourcePath + "_png.bytes"))
        return AddAtlas(name, "", dataPath, std::move(texture));
    return ActuallyLoadAtlasOrImage(name, resourcePath, dataPath);
}

FAtlas* FAtlasManager::LoadAtlasFromTexture(const std::string& name, std::shared_ptr<platform::Texture> texture) {
    return LoadAtlasFromTexture(name, "", std::move(texture));
}

FAtlas* FAtlasManager::LoadAtlasFromTexture(const std::string& name, const std::string& dataPath,
                                            std::shared_ptr<platform::Texture> texture) {
    FAtlas* loaded = GetAtlasWithName(name);
    // When the name is taken, the texture passed in is dropped and the atlas keeps its own.
    return loaded ? loaded : AddAtlas(name, "", dataPath, std::move(texture));
}

FAtlas* FAtlasManager::ActuallyLoadAtlasOrImage(const std::string& name, const std::string& imagePath,
                                                const std::string& dataPath) {
    if (FAtlas* loaded = GetAtlasWithName(name))
        return loaded;
    auto texture = LoadTexture(imagePath + ".png");
    if (!texture)
        throw VexloException("Couldn't load the atlas texture from: " + imagePath);
    return AddAtlas(name, imagePath, dataPath, std::move(texture));
}

void FAtlasManager::LoadSequentialAtlases(const std::string& atlasPath, bool shouldUseResourceSuffix) {
    if (DoesContainAtlas(atlasPath))
        return;
    // The .json file decides whether to go on. With ui_0 and ui_2 present but no ui_1, only ui_0
    // is loaded.
    for (int i = 0;; i++) {
        const std::string path = fmt::format("{}_{}", atlasPath, i);
        if (!platform::Resources::Get().Read(ResourcePathOf(path, shouldUseResourceSuffix) + ".json"))
            return;
        LoadAtlas(path, shouldUseResourceSuffix);
    }
}

FAtlas* FAtlasManager::AddAtlas(const std::string& name, const std::string& imagePath, const std::string& dataPath,
                                std::shared_ptr<platform::Texture> texture) {
    // Counts unloaded atlases too, so an index isn't given out twice: after three loads and one
    // unload the next atlas gets 3.
    const int index = static_cast<int>(_allAtlases.size());
    // A deque keeps its items in place when it grows at the end, which the raw pointers in
    // _atlases rely on.
    FAtlas& atlas = _allAtlases.emplace_back(name, imagePath, dataPath, std::move(texture), index);
    for (FAtlasElement& element : atlas.elements())
        AddElement(&element);
    return _atlases.emplace_back(&atlas);
}

void FAtlasManager::ActuallyUnloadAtlasOrImage(std::string_view name) {
    FAtlas* atlas = GetAtlasWithName(name);
    if (!atlas)
        return;
    // The map's keys are views of the element names, and both filters read each element's atlas,
    // so the entries go before the atlas is unloaded.
    std::erase_if(_allElementsByName, [=](const auto& entry) { return entry.second->atlas == atlas; });
    std::erase_if(_allElements, [=](const FAtlasElement* element) { return element->atlas == atlas; });
    std::erase(_atlases, atlas);
    atlas->Unload();
    Vexlo::instance->ClearLayersThatUseAtlas(atlas);
}

FAtlas* FAtlasManager::GetAtlasWithName(std::string_view name) const {
    const auto found = std::ranges::find(_atlases, name, &FAtlas::name);
    return found == _atlases.end() ? nullptr : *found;
}

FAtlasElement* FAtlasManager::GetElementWithName(std::string_view elementName) const {
    const auto found = _allElementsByName.find(elementName);
    if (found == _allElementsByName.end())
        throw VexloException(DescribeMissingElement(elementName));
    return found->second;
}

bool FAtlasManager::DoesContainElementWithName(std::string_view elementName) const {
    return _allElementsByName.contains(elementName);
}

void FAtlasManager::AddElement(FAtlasElement* element) {
    // The key is a view of the element's own name, so that string must stay unchanged while
    // registered. A duplicate raises before the list is touched, which keeps map and list in step.
    if (!_allElementsByName.emplace(element->name, element).second)
        throw VexloException("Duplicate element name '" + element->name + "' found! All element names must be unique!");
    _allElements.push_back(element);
}

void FAtlasManager::LogAllElementNames() const {
    platform::LogLine("Logging all element names:");
    for (const FAtlasElement* element : _allElements)
        platform::Log("'{}'", element->name);
}

void FAtlasManager::LoadFont(const std::string& name, std::string_view elementName, const std::string& configPath,
                             float offsetX, float offsetY, FTextParams textParams) {
    FAtlasElement* element = GetElementWithName(elementName);
    // The first name is the key and the second goes to the font's constructor, which runs only if
    // the key is free.
    if (!_fontsByName.try_emplace(name, name, element, configPath, offsetX, offsetY, textParams).second)
        throw VexloException("Duplicate font name '" + name + "' found!");
}

const FFont* FAtlasManager::GetFontWithName(std::string_view fontName) const {
    const auto found = _fontsByName.find(fontName);
    if (found == _fontsByName.end())
        throw VexloException(fmt::format("Couldn't find font named '{}'", fontName));
    return &found->second;
}

std::string FAtlasManager::DescribeMissingElement(std::string_view elementName) const {
    // Cuts the name down to its last path part without extension: ui/buttons/ok.png becomes ok.
    // Without a separator rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const char separator = elementName.find('\\') == std::string_view::npos ? '/' : '\\';
    std::string_view baseName = elementName.substr(elementName.rfind(separator) + 1);
    baseName = baseName.substr(0, baseName.find('.'));

    // Searching from the back suggests the most recently added match. An empty base name, as from
    // ui/, matches any element.
    const auto suggestion = std::find_if(_allElements.rbegin(), _allElements.rend(), [=](const FAtlasElement* element) {
        return element->name.find(baseName) != std::string::npos;
    });
    constexpr std::string_view ADVICE = "\nUse Vexlo.atlasManager.LogAllElementNames() to see a list of all loaded";
    if (suggestion == _allElements.rend())
        return fmt::format("Couldn't find element named '{}'. {} elements names", elementName, ADVICE);
    return fmt::format("Couldn't find element named '{}'. Did you mean '{}'? {} element names.", elementName,
                       (*suggestion)->name, ADVICE);
}
