#pragma once

#include "framework/extras/nodes/FTextEffect.h"
#include "framework/text/FLabel.h"

/// A label whose letters move one after another. Start something on its `effect()`, then run `effectTime` forwards,
/// by a tween for instance. A new text resets the effect.
class FLabelAnimated final : public FLabel {
public:
    FLabelAnimated(std::string_view fontName, std::string_view text, FTextParams textParams = {});

    FTextEffect& effect() { return _effect; }
    float effectTime() const { return _effect.time(); }
    void SetEffectTime(float effectTime);

    /// Seconds between one letter's start and the next one's.
    float effectPhase = 0;

private:
    void ResetEffect() { _effect.Reset(numberOfFacetsNeeded()); }
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

    FTextEffect _effect;
};
