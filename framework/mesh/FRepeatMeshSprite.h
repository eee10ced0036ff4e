/*
 * Keeps the size, scroll and anchor of a tiled area. The setters for single values pass the other
 * half of the pair along unchanged, so every change meets in `SetLayoutValue`, which rebuilds the
 * mesh.
 */
#pragma once

#include "framework/mesh/FMeshNode.h"

/// Tiles one element over an area. A growing scroll moves the pattern left and down.
class FRepeatMeshSprite : public FMeshNode {
public:
    // The size is taken with its sign here; a negative width or height leaves the sprite without
    // tiles.
    FRepeatMeshSprite(std::string_view elementName, float width, float height, float scrollX = 0, float scrollY = 0);

    /// The setters drop the sign.
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void SetWidth(float width) { SetSize(width, _size.y); }
    void SetHeight(float height) { SetSize(_size.x, height); }
    void SetSize(float width, float height) { SetLayoutValue(_size, {std::abs(width), std::abs(height)}); }

    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    void SetAnchorX(float anchorX) { SetAnchor(anchorX, _anchor.y); }
    void SetAnchorY(float anchorY) { SetAnchor(_anchor.x, anchorY); }
    // Fractions of the size: (0, 0) puts the origin at the bottom left, (1, 1) at the top right.
    void SetAnchor(float anchorX, float anchorY) { SetLayoutValue(_anchor, {anchorX, anchorY}); }

    float scrollX() const { return _scroll.x; }
    float scrollY() const { return _scroll.y; }
    void SetScrollX(float scrollX) { SetScroll(scrollX, _scroll.y); }
    void SetScrollY(float scrollY) { SetScroll(_scroll.x, scrollY); }
    void SetScroll(float scrollX, float scrollY) { SetLayoutValue(_scroll, {scrollX, scrollY}); }

protected:
    // The tile size comes from the element, so a new element needs a new layout.
    void HandleElementChanged() override { UpdateMesh(); }

private:
    void SetLayoutValue(Vector2& field, Vector2 value);
    void UpdateMesh();

    Vector2 _size;
    Vector2 _scroll;
    Vector2 _anchor{0.5f, 0.5f};
};
