#pragma once

#include "framework/scene/FContainer.h"

/// Shakes a container for 38 frames and puts it back. It is that container's child meanwhile, and goes with it.
class Shaker final : public FNode {
public:
    explicit Shaker(FContainer* target) : _basePos(target->GetPosition()) {
        target->AddChild(this);
        target->SetScale(1.03f);
        ListenForUpdate({this, &Shaker::Step});
        Step();
    }

private:
    void Step() {
        FContainer* target = container();
        _speed = _speed * 0.9f - _offset * 0.25f;
        _offset += _speed;
        const float scale = target->scale() - 0.0008f;
        target->SetScale(std::max(scale, 1.0f));
        target->SetPosition(scale < 1 ? _basePos : _basePos + _offset);
        if (scale < 1)
            RemoveFromContainer();
    }

    Vector2 _basePos;
    Vector2 _offset{-1.8f, -0.6f};
    Vector2 _speed = _offset;
};
