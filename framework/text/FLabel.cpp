/*
 * Shows text as one quad per character, in three stages that each redo only what changed. New text
 * lays out the letters and reserves facets, a new anchor recomputes corners from the stored
 * layout, and a new color or snapping only marks the mesh dirty. PopulateRenderLayer then writes
 * the corners through the label's matrix. The font is held by reference and its glyphs by pointer,
 * so it must outlive the label.
 */
#include "framework/text/FLabel.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/render/FFacetRenderLayer.h"
#include "framework/text/FFont.h"

#include <limits>

namespace {

constexpr std::pair<FLabelAlignment, float> ALIGNMENT_ANCHORS[] = {
    {FLabelAlignment::Center, 0.5f}, {FLabelAlignment::Left, 0}, {FLabelAlignment::Right, 1}};

/// The least start and the greatest end of some stretches, also of those that run backwards.
struct Extent {
    // An empty label gives one stretch from 0 down to, say, -20: start stays 0, end becomes -20
    // and the length is -20.
    void Include(float from, float to) {
        start = std::min(start, from);
        end = std::max(end, to);
    }
    float length() const { return end - start; }

    float start = std::numeric_limits<float>::max();
    float end = std::numeric_limits<float>::lowest();
};

// At a display scale of 2, 10.3 points are 20.6 pixels, which round to 21, or 10.5 points: the way
// is 0.2.
float WayToWholePixel(float points) {
    return std::nearbyint(points * Vexlo::displayScale) / Vexlo::displayScale - points;
}

} // namespace

FLabel::FLabel(std::string_view fontName, std::string_view text, FTextParams textParams)
    : FLabel(*Vexlo::atlasManager->GetFontWithName(fontName), text, textParams) {}

FLabel::FLabel(const FFont& font, std::string_view text, FTextParams textParams)
    : FFacetElementNode(FFacetType::Quad, font.element(), 0), _font(font), _text(text), _textParams(textParams) {
    CreateTextQuads();
}

void FLabel::SetText(std::string_view text) {
    if (_text == text)
        return;
    // The layout is rebuilt before the signal, so receivers already see the new textRect.
    _text = text;
    CreateTextQuads();
    SignalTextChange.Raise();
}

void FLabel::SetColor(Color color) {
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void FLabel::SetAnchor(Vector2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor)
        UpdateLocalPosition();
}

FLabelAlignment FLabel::alignment() const {
    for (const auto& [named, anchor] : ALIGNMENT_ANCHORS) {
        // Exact comparison works because SetAlignment stores these very values; an anchor of 0.3
        // counts as Custom.
        if (anchor == _anchor.x)
            return named;
    }
    return FLabelAlignment::Custom;
}

void FLabel::SetAlignment(FLabelAlignment alignment) {
    for (const auto& [named, anchor] : ALIGNMENT_ANCHORS) {
        if (named == alignment)
            SetAnchorX(anchor);
    }
}

void FLabel::SetShouldSnapToPixels(bool shouldSnapToPixels) {
    _shouldSnapToPixels = shouldSnapToPixels;
    MarkMeshDirty();
}

void FLabel::CreateTextQuads() {
    _letterQuadLines = _font.GetQuadInfoForText(_text, _textParams);
    std::size_t letterCount = 0;
    for (const FLetterQuadLine& line : _letterQuadLines)
        letterCount += line.quads.size();
    SetNumberOfFacetsNeeded(static_cast<int>(letterCount));
    UpdateLocalPosition();
}

void FLabel::UpdateLocalPosition() {
    Extent vertical;
    for (const FLetterQuadLine& line : _letterQuadLines)
        vertical.Include(line.bounds.yMin(), line.bounds.yMax());
    // Two lines that span -40 to 0 with an anchor of 0.5 give a shift of -20, so the block ends up
    // between -20 and 20. The vertical shift is shared by the block, while each line gets its own
    // horizontal one.
    const float shiftY = vertical.start + vertical.length() * _anchor.y;

    Extent horizontal;
    for (FLetterQuadLine& line : _letterQuadLines) {
        const float shiftX = line.bounds.width * _anchor.x;
        horizontal.Include(-shiftX, line.bounds.width - shiftX);
        for (FLetterQuad& quad : line.quads)
            quad.CalculateVectors(_font.offsetX() - shiftX, _font.offsetY() - shiftY);
    }
    // The font's offsets move the letters but are left out of this rect.
    _textRect = {horizontal.start, vertical.start - shiftY, horizontal.length(), vertical.length()};
    MarkMeshDirty();
}

FMatrix FLabel::LetterMatrix() const {
    FMatrix matrix = concatenatedMatrix();
    if (_shouldSnapToPixels && numberOfFacetsNeeded() > 0) {
        // Having facets means that some line has a quad, so the search succeeds even when the text
        // starts with line feeds.
        const auto first = std::ranges::find_if(_letterQuadLines, [](const auto& line) { return !line.quads.empty(); });
        const Vector2 topLeft = matrix.GetNewTransformedVector(first->quads.front().corners[0]);
        matrix.Translate(WayToWholePixel(topLeft.x), WayToWholePixel(topLeft.y));
    }
    return matrix;
}

void FLabel::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const FMatrix matrix = LetterMatrix();
    const platform::Rgba color = WithAlpha(_color).ToRgba();
    // The order and number of quads match what CreateTextQuads counted, so the writes stay within
    // the reserved facets.
    int facet = firstFacetIndex();
    for (const FLetterQuadLine& line : _letterQuadLines) {
        for (const FLetterQuad& quad : line.quads)
            layer.WriteQuad(facet++, matrix, quad.corners, quad.charInfo->uvs, color);
    }
}
