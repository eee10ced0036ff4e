#pragma once

#include "framework/sprites/FSprite.h"

/// A sprite cut back from any side. Each amount, 0 to 1, is how much shows counted from that side: a bar that fills
/// to the right sets the left amount to its progress.
class FWipeSprite : public FSprite {
public:
    explicit FWipeSprite(std::string_view elementName) : FSprite(elementName) {}

    float wipeTopAmount() const { return _top; }
    float wipeRightAmount() const { return _right; }
    float wipeBottomAmount() const { return _bottom; }
    float wipeLeftAmount() const { return _left; }
    void SetWipeTopAmount(float amount) { SetAmount(_top, amount); }
    void SetWipeRightAmount(float amount) { SetAmount(_right, amount); }
    void SetWipeBottomAmount(float amount) { SetAmount(_bottom, amount); }
    void SetWipeLeftAmount(float amount) { SetAmount(_left, amount); }

protected:
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    void SetAmount(float& field, float amount);

    float _top = 1, _right = 1, _bottom = 1, _left = 1;
};
