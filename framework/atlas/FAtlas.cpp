/*
 * Cuts a texture into elements, each with its place in the texture as fractions and its size in
 * points. The constructor takes the texture's size first, since each element is computed from it,
 * then reads the frame table if there is one, and last adds an element for the whole texture.
 * Elements made later by name are also registered with the atlas manager. They all live in a
 * deque, which does not move them as it grows at its end, so the pointers handed out stay valid.
 */
#include "framework/atlas/FAtlas.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/core/VexloException.h"
#include "platform/Graphics.h"
#include "platform/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace {

// Sorted members: keeping them in file order would cost a search of all earlier frames for each one read.
using Json = nlohmann::json;

/// A frame table may write a number as a string.
float NumberAt(const Json& object, const char* key) {
    const Json& value = object.at(key);
    if (!value.is_string())
        return value.get<float>();
    const auto& text = value.get_ref<const std::string&>();
    float number = 0;
    // Reads a decimal point whatever the locale. Text that does not start with a number, or whose
    // number does not fit a float, throws.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        throw VexloException(fmt::format("'{}' in a frame table is not a number", text));
    return number;
}

Rect RectAt(const Json& frame, const char* key) {
    const Json& rect = frame.at(key);
    return {NumberAt(rect, "x"), NumberAt(rect, "y"), NumberAt(rect, "w"), NumberAt(rect, "h")};
}

using Frames = std::vector<std::pair<std::string, Json>>;

/// The frames of a table by key, in the order of the file; nothing when the text is no JSON object.
std::optional<Frames> ParseFrameTable(const std::string& text) {
    using Event = Json::parse_event_t;
    Frames frames;
    bool isInFrames = false;
    // Called by the parser as it goes. In {"frames": {"a.png": {...}}} the key "frames" comes at
    // depth 1, and "a.png" and the closing brace of its object at depth 2. Objects inside a frame
    // end at depth 3 and stay part of it.
    const auto takeFrame = [&](int depth, Event event, Json& parsed) {
        if (depth == 1 && event == Event::key)
            isInFrames = parsed == "frames";
        if (depth != 2 || !isInFrames)
            return true;
        // The null holds the frame's place until its object is complete.
        if (event == Event::key)
            frames.emplace_back(parsed.get<std::string>(), nullptr);
        if (event != Event::object_end || frames.empty())
            return true;
        // Left in the document, it would be searched again after each later frame.
        frames.back().second = std::move(parsed);
        return false;
    };
    // The `false` turns parse exceptions off: broken text gives a discarded value, which is no
    // object. An object without "frames" gives an empty list, not a failure.
    return Json::parse(text, takeFrame, false).is_object() ? std::optional(std::move(frames)) : std::nullopt;
}

} // namespace

FAtlas::FAtlas(std::string name, std::string imagePath, std::string dataPath,
               std::shared_ptr<platform::Texture> texture, int index)
    : _name(std::move(name)),
      _imagePath(std::move(imagePath)),
      _dataPath(std::move(dataPath)),
      _index(index),
      _texture(std::move(texture)),
      _textureSize{static_cast<float>(_texture->width()), static_cast<float>(_texture->height())} {
    // Before the full element is added, so that the table's frames take the positions from 0 on.
    if (!_dataPath.empty())
        LoadAtlasData();
    _fullElement = CreateUnnamedElement(0, 0, _textureSize.x, _textureSize.y);
    _fullElement->name = _name;
}

void FAtlas::LoadAtlasData() {
    const auto text = platform::Resources::Get().Read(_dataPath + ".json");
    if (!text)
        throw VexloException("Couldn't load the atlas data from: " + _dataPath);
    const std::optional<Frames> frames = ParseFrameTable(*text);
    if (!frames) {
        throw VexloException("The atlas at " + _dataPath +
                             " was not a proper JSON file. Export its frames as a JSON object keyed by name.");
    }

    for (const auto& [key, frame] : *frames) {
        if (frame.at("rotated").get<bool>()) {
            throw NotSupportedException(
                "Vexlo no longer supports the \"rotated\" flag. Please disable it when creating the " + _dataPath +
                " atlas.");
        }
        const Rect pixels = RectAt(frame, "frame");
        const Rect trimmed = RectAt(frame, "spriteSourceSize");
        const float toPoints = Vexlo::resourceScaleInverse;

        // The table measures y from the top, elements from the bottom: in a texture 256 high, a
        // frame at y 10 with height 20 starts at 256 - 30 = 226.
        FAtlasElement& element =
            *CreateUnnamedElement(pixels.x, _textureSize.y - pixels.yMax(), pixels.width, pixels.height);
        // Cuts at the last dot only: "a.b.png" becomes "a.b". Without a dot, rfind gives npos and
        // the key stays whole.
        element.name = Vexlo::shouldRemoveAtlasElementFileExtensions ? key.substr(0, key.rfind('.')) : key;
        element.indexInAtlas = static_cast<int>(_elements.size()) - 1;
        element.isTrimmed = frame.at("trimmed").get<bool>();
        // Replaces the sizes that UpdateElement took from the cut-out rectangle, as a trimmed
        // frame's source is larger than what is left in the texture.
        element.sourcePixelSize = {NumberAt(frame.at("sourceSize"), "w"), NumberAt(frame.at("sourceSize"), "h")};
        element.sourceSize = element.sourcePixelSize * toPoints;
        element.sourceRect = {trimmed.x * toPoints, trimmed.y * toPoints, trimmed.width * toPoints,
                              trimmed.height * toPoints};
    }
}

// Sets the element up as untrimmed, its source rectangle covering the whole source. The name,
// `indexInAtlas` and `isTrimmed` are left as they were. In a texture 256 wide, leftX 64 and width
// 32 give 0.25 and 0.125.
void FAtlas::UpdateElement(FAtlasElement* element, float leftX, float bottomY, float pixelWidth, float pixelHeight) {
    element->atlas = this;
    element->atlasIndex = _index;
    element->uvRect = {leftX / _textureSize.x, bottomY / _textureSize.y, pixelWidth / _textureSize.x,
                       pixelHeight / _textureSize.y};
    element->uvs = QuadOf(element->uvRect);
    element->sourcePixelSize = {pixelWidth, pixelHeight};
    element->sourceSize = element->sourcePixelSize * Vexlo::resourceScaleInverse;
    element->sourceRect = {0, 0, element->sourceSize.x, element->sourceSize.y};
}

FAtlasElement* FAtlas::CreateUnnamedElement(float leftX, float bottomY, float pixelWidth, float pixelHeight) {
    FAtlasElement* element = &_elements.emplace_back();
    UpdateElement(element, leftX, bottomY, pixelWidth, pixelHeight);
    return element;
}

FAtlasElement* FAtlas::CreateNamedElement(const std::string& elementName, float leftX, float bottomY, float pixelWidth,
                                          float pixelHeight) {
    // A known name is changed in place, so whoever holds the pointer sees the new rectangle, and
    // it is not registered twice.
    if (const auto known = std::ranges::find(_elements, elementName, &FAtlasElement::name); known != _elements.end()) {
        UpdateElement(&*known, leftX, bottomY, pixelWidth, pixelHeight);
        return &*known;
    }
    FAtlasElement* element = CreateUnnamedElement(leftX, bottomY, pixelWidth, pixelHeight);
    element->name = elementName;
    Vexlo::atlasManager->AddElement(element);
    return element;
}

void FAtlas::Unload() {
    // Drops only this atlas's share of the texture; `texture()` is null from then on, while the
    // elements and `textureSize()` remain.
    if (!_imagePath.empty())
        _texture.reset();
}
