#pragma once

#include "framework/scene/FContainer.h"

struct FAtlasElement;
class FSprite;

/// The looks of one drive's traffic, drawn at random so that each drive has its own favourites.
class CarLooks {
public:
    CarLooks();

    FAtlasElement* GetRandomCarElement() const;

private:
    std::vector<FAtlasElement*> _cars, _trucks, _vans;
};

/// A vehicle on either carriageway. Its lane keeps it for reuse when it has left the screen.
class Car final : public FContainer {
public:
    Car();

    /// Makes it as good as new. A negative speed faces left.
    void Setup(FAtlasElement* look, float speed);
    /// `roadSpeed` is how fast the view moves right, `steps` how many sixtieths of a second have passed.
    void Advance(float roadSpeed, float steps);
    /// Lets a star rise from the car.
    void MarkPassed();
    void Explode() { _hasExploded = true; }

    bool hasPassed() const { return _hasPassed; }

private:
    Ref<FSprite> _sprite;
    Ref<FSprite> _starSprite;
    float _speed = 0;
    bool _hasPassed = false;
    bool _hasExploded = false;
};
