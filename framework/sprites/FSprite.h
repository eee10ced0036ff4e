#pragma once

#include "framework/render/FFacetNode.h"

/// One atlas element, placed by an anchor and tinted by a colour.
class FSprite : public FFacetElementNode {
public:
    static constexpr float defaultAnchorX = 0.5f;
    static constexpr float defaultAnchorY = 0.5f;

    explicit FSprite(std::string_view elementName);
    explicit FSprite(FAtlasElement* element) : FSprite(FFacetType::Quad, element, 1) {}

    Color color() const { return _color; }
    void SetColor(Color color);

    /// A plain sprite's size is its scale.
    virtual float width() const { return scaleX() * _textureRect.width; }
    virtual float height() const { return scaleY() * _textureRect.height; }
    virtual void SetWidth(float width) { SetScaleX(width / _textureRect.width); }
    virtual void SetHeight(float height) { SetScaleY(height / _textureRect.height); }
    void SetSize(float width, float height);

    /// The point of the untrimmed element that sits at the node's position: 0 is left or bottom, 1 right or top.
    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    Vector2 GetAnchor() const { return _anchor; }
    void SetAnchorX(float anchorX) { SetAnchor(anchorX, _anchor.y); }
    void SetAnchorY(float anchorY) { SetAnchor(_anchor.x, anchorY); }
    void SetAnchor(float anchorX, float anchorY) { SetAnchor({anchorX, anchorY}); }
    void SetAnchor(Vector2 anchor);

    /// The untrimmed element, in local space.
    const Rect& textureRect() const { return _textureRect; }
    /// The part of it that is drawn.
    const Rect& localRect() const { return _localRect; }
    /// These two ignore rotation.
    Rect GetTextureRectRelativeToContainer() const { return ToContainer(_textureRect); }
    Rect GetLocalRectRelativeToContainer() const { return ToContainer(_localRect); }

protected:
    /// A kind that overrides `UpdateLocalVertices` calls it at the end of its own constructor.
    FSprite(const FFacetType& facetType, FAtlasElement* element, int numberOfFacetsNeeded);

    /// Works out the two rectangles. It runs whenever the element or the anchor changes.
    virtual void UpdateLocalVertices();
    void HandleElementChanged() override { UpdateLocalVertices(); }
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;
    platform::Rgba vertexColor() const { return WithAlpha(_color).ToRgba(); }

    Rect _textureRect;
    Rect _localRect;

private:
    Rect ToContainer(const Rect& rect) const;

    Color _color = Color::white;
    Vector2 _anchor{defaultAnchorX, defaultAnchorY};
};
