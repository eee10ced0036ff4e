/*
 * Draws a label letter by letter, each moved, turned, scaled and tinted by the state an
 * FTextEffect holds for it. SetEffectTime advances that state and marks the mesh dirty, so that
 * PopulateRenderLayer writes the quads anew.
 */
#include "framework/extras/nodes/FLabelAnimated.h"

#include "framework/qv/QVMath.h"
#include "framework/render/FFacetRenderLayer.h"

FLabelAnimated::FLabelAnimated(std::string_view fontName, std::string_view text, FTextParams textParams)
    : FLabel(fontName, text, textParams) {
    // The signal is connected only after the base has taken the first text, so the letters for
    // that one are made here.
    ResetEffect();
    SignalTextChange.Connect(this, &FLabelAnimated::ResetEffect);
}

void FLabelAnimated::SetEffectTime(float effectTime) {
    _effect.Advance(effectTime, effectPhase);
    MarkMeshDirty();
}

void FLabelAnimated::PopulateRenderLayer(FFacetRenderLayer& layer) {
    const FMatrix toStage = LetterMatrix();
    // Runs on across lines: after a first line of 3 letters, the second line begins with letter 3.
    int index = 0;
    for (const FLetterQuadLine& line : letterQuadLines()) {
        for (const FLetterQuad& quad : line.quads) {
            const FTextEffect::Letter letter = _effect.GetLetter(index);
            const Vector2 center = Lerp(quad.corners[0], quad.corners[2], 0.5f) + letter.offset;
            const Vector2 half{quad.rect.width / 2, quad.rect.height / 2};
            // The quad is laid out around the origin, so rotation and scale act about the letter's
            // centre.
            FMatrix placement;
            placement.SetScaleThenRotate(center.x, center.y, letter.scale, letter.scale,
                                         -letter.rotation * QVMath::DTOR);
            layer.WriteQuad(firstFacetIndex() + index++, placement.Then(toStage),
                            QuadOfExtents(-half.x, half.x, -half.y, half.y), quad.charInfo->uvs,
                            WithAlpha(color() * letter.color).ToRgba());
        }
    }
}
