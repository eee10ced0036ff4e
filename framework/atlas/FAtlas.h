#pragma once

#include "framework/atlas/FAtlasElement.h"

#include <deque>
#include <memory>

namespace platform {
class Texture;
}

/// A texture and the elements cut from it. `FAtlasManager` makes and owns them.
class FAtlas {
public:
    /// `imagePath` is empty unless the texture is a packaged image; `dataPath` is empty when there is no frame table.
    FAtlas(std::string name, std::string imagePath, std::string dataPath, std::shared_ptr<platform::Texture> texture,
           int index);
    FAtlas(const FAtlas&) = delete;
    FAtlas& operator=(const FAtlas&) = delete;

    /// Points an element at a rectangle of the texture, in pixels from its bottom-left corner.
    void UpdateElement(FAtlasElement* element, float leftX, float bottomY, float pixelWidth, float pixelHeight);
    FAtlasElement* CreateUnnamedElement(float leftX, float bottomY, float pixelWidth, float pixelHeight);
    /// Registers the element unless this atlas has it already.
    FAtlasElement* CreateNamedElement(const std::string& elementName, float leftX, float bottomY, float pixelWidth,
                                      float pixelHeight);
    /// Releases a packaged texture.
    void Unload();

    const std::string& name() const { return _name; }
    const std::string& imagePath() const { return _imagePath; }
    const std::string& dataPath() const { return _dataPath; }
    int index() const { return _index; }
    /// The frames in table order, then the whole texture, then those created later.
    std::deque<FAtlasElement>& elements() { return _elements; }
    FAtlasElement* fullElement() const { return _fullElement; }
    platform::Texture* texture() const { return _texture.get(); }
    Vector2 textureSize() const { return _textureSize; }
    bool isSingleImage() const { return !_imagePath.empty() && _dataPath.empty(); }

private:
    void LoadAtlasData();

    std::string _name;
    std::string _imagePath;
    std::string _dataPath;
    int _index;
    std::shared_ptr<platform::Texture> _texture;
    Vector2 _textureSize;
    std::deque<FAtlasElement> _elements;
    FAtlasElement* _fullElement = nullptr;
};
