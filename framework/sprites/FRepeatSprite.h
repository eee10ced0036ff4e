#pragma once

#include "framework/sprites/FSprite.h"

class Tiling;

/// Tiles a single image over an area. For an element of an atlas there is `FRepeatMeshSprite`.
class FRepeatSprite : public FSprite {
public:
    FRepeatSprite(std::string_view elementName, float width, float height, float scrollX = 0, float scrollY = 0);

    /// The area covered, whatever the scale.
    float width() const override { return _size.x; }
    float height() const override { return _size.y; }
    void SetWidth(float width) override { SetLayoutValue(_size.x, width); }
    void SetHeight(float height) override { SetLayoutValue(_size.y, height); }

    float scrollX() const { return _scroll.x; }
    float scrollY() const { return _scroll.y; }
    void SetScrollX(float scrollX) { SetLayoutValue(_scroll.x, scrollX); }
    void SetScrollY(float scrollY) { SetLayoutValue(_scroll.y, scrollY); }

protected:
    void UpdateLocalVertices() override;
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    void SetLayoutValue(float& field, float value);
    Tiling tiling() const;

    Vector2 _size;
    Vector2 _scroll;
};
