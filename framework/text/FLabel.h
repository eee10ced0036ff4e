#pragma once

#include "framework/core/Signal.h"
#include "framework/render/FFacetNode.h"
#include "framework/text/FLetterQuad.h"
#include "framework/text/FTextParams.h"

class FFont;

enum class FLabelAlignment { Center, Left, Right, Custom };

/// UTF-8 text in a bitmap font. Lines break only at line feeds, and each is aligned by the horizontal anchor.
class FLabel : public FFacetElementNode {
public:
    static constexpr float defaultAnchorX = 0.5f;
    static constexpr float defaultAnchorY = 0.5f;

    FLabel(std::string_view fontName, std::string_view text, FTextParams textParams = {});

    const std::string& text() const { return _text; }
    /// Costs nothing when the text is the same.
    virtual void SetText(std::string_view text);

    Color color() const { return _color; }
    void SetColor(Color color);

    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    Vector2 GetAnchor() const { return _anchor; }
    void SetAnchorX(float anchorX) { SetAnchor(anchorX, _anchor.y); }
    void SetAnchorY(float anchorY) { SetAnchor(_anchor.x, anchorY); }
    void SetAnchor(float anchorX, float anchorY) { SetAnchor({anchorX, anchorY}); }
    void SetAnchor(Vector2 anchor);

    /// The horizontal anchor by name. Setting `Custom` changes nothing.
    FLabelAlignment alignment() const;
    void SetAlignment(FLabelAlignment alignment);

    /// The block of text in local space. That of an empty text has a negative height.
    const Rect& textRect() const { return _textRect; }
    const FFont& font() const { return _font; }

    /// Whether the text is nudged so that its first letter lies on whole pixels.
    bool shouldSnapToPixels() const { return _shouldSnapToPixels; }
    void SetShouldSnapToPixels(bool shouldSnapToPixels);

    Signal<> SignalTextChange;

protected:
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;
    /// The concatenated matrix, snapped if asked.
    FMatrix LetterMatrix() const;
    const std::vector<FLetterQuadLine>& letterQuadLines() const { return _letterQuadLines; }

private:
    FLabel(const FFont& font, std::string_view text, FTextParams textParams);

    void CreateTextQuads();
    void UpdateLocalPosition();

    const FFont& _font;
    std::string _text;
    FTextParams _textParams;
    Color _color = Color::white;
    Vector2 _anchor{defaultAnchorX, defaultAnchorY};
    std::vector<FLetterQuadLine> _letterQuadLines;
    Rect _textRect;
    bool _shouldSnapToPixels = false;
};
