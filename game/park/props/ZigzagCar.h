#pragma once

#include "framework/input/FTouch.h"
#include "framework/sprites/FSprite.h"

/// A car from the partner game, which shows its promotion when touched. No lot parks one at present.
class ZigzagCar final : public FSprite, public FMultiTouchableInterface {
public:
    ZigzagCar() : FSprite("Region/AdminLot/vehicles/zigzagcar") { EnableMultiTouch(); }

    void HandleMultiTouch(std::span<const FTouch> touches) override;

private:
    void HandleTap() const;
};
