#pragma once

#include "framework/scene/FContainer.h"

class FSprite;

/// The player's bus. It falls down the road and a tap lifts it; the Funky one does both the other way round.
class LiveBus final : public FContainer {
public:
    explicit LiveBus(bool isFunky);

    bool isFunky() const { return _isFunky; }
    void SetFunky(bool isFunky);

    /// Bobs on the spot, before the drive.
    void Idle();
    void Flap();
    void Advance(float steps);
    /// `position` is in the bus's own space.
    void StartSmoke(Vector2 position);

private:
    Ref<FSprite> _sprite;
    float _speedY = 0;
    bool _isFunky = false;
};
