#pragma once

#include "framework/sprites/FSprite.h"

/// A panel of any size whose borders keep theirs. One that is smaller than its insets overlaps its borders.
class FSliceSprite : public FSprite {
public:
    FSliceSprite(std::string_view elementName, float width, float height, float insetTop, float insetRight,
                 float insetBottom, float insetLeft);
    FSliceSprite(FAtlasElement* element, float width, float height, float insetTop, float insetRight, float insetBottom,
                 float insetLeft);

    void SetInsets(float insetTop, float insetRight, float insetBottom, float insetLeft);

    /// The panel's own size, whatever its scale.
    float width() const override { return _size.x; }
    float height() const override { return _size.y; }
    void SetWidth(float width) override;
    void SetHeight(float height) override;

    bool shouldRemoveCenterSlice() const { return _shouldRemoveCenterSlice; }
    void SetShouldRemoveCenterSlice(bool shouldRemoveCenterSlice);

protected:
    void UpdateLocalVertices() override;
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    /// The four lines that cut one axis into three stretches, from the left or the bottom.
    struct Cuts {
        Cuts() = default;
        Cuts(float start, float end, float startInset, float endInset)
            : lines{start, start + startInset, end - endInset, end} {}

        std::array<float, 4> lines{};
    };

    bool HasSlice(int column, int row) const;

    Vector2 _size;
    float _insetTop = 0, _insetRight = 0, _insetBottom = 0, _insetLeft = 0;
    Cuts _x, _y, _u, _v;
    bool _shouldRemoveCenterSlice = false;
};
