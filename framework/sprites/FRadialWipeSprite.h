#pragma once

#include "framework/sprites/FSprite.h"

/// A pie-shaped part of an element: from `baseAngle`, in degrees clockwise from the top, for `percentage` (0 to 1) of
/// a full turn.
class FRadialWipeSprite : public FSprite {
public:
    FRadialWipeSprite(std::string_view elementName, bool isClockwise, float baseAngle, float percentage);

    float baseAngle() const { return _baseAngle; }
    float percentage() const { return _percentage; }
    bool isClockwise() const { return _isClockwise; }
    void SetBaseAngle(float baseAngle);
    void SetPercentage(float percentage);
    void SetIsClockwise(bool isClockwise);

protected:
    void PopulateRenderLayer(FFacetRenderLayer& layer) override;

private:
    float _baseAngle = 0;
    float _percentage = 0;
    bool _isClockwise;
};
