#pragma once

#include "game/park/entities/HoppingEntity.h"

class AnimalData;
class HatData;
class PenBall;

/// An animal in a pen. It wears a hat, sleeps, dances, follows a finger and plays with the pen's ball.
class AnimalEntity final : public HoppingEntity {
public:
    AnimalEntity(const AnimalData* animalData, EntityArea* area, float startX, float startY);

    /// Null takes the hat off.
    void SetHat(const HatData* hat);
    void RemoveHat() { SetHat(nullptr); }
    const HatData* hatData() const { return _hatData; }

    // A marked animal flashes an exclamation mark and, in place of following the finger, waits to be tapped.
    /// Marks it as a stray that hides in this pen.
    void MarkMissing(PenData* hidingPen);
    void MarkLostHat() { _isWearingLostHat = true; }
    void UnmarkLostHat() { _isWearingLostHat = false; }
    bool isMissing() const { return _isMissing; }
    bool isWearingLostHat() const { return _isWearingLostHat; }
    bool hasBeenSpecialTapped() const { return _hasBeenSpecialTapped; }

    const AnimalData* const animalData;
    Weak<PenBall> ball;

private:
    void Update() override;
    void UpdateMode(float duration) override;

    void ChooseLook();
    std::optional<Vector2> WatchFinger();
    std::optional<Vector2> WatchBall();
    void HandleSpecialTap();
    void PlaceHat();
    void FlashAlarmMark() const;
    bool IsMarked() const { return _isMissing || _isWearingLostHat; }
    bool IsAsleep() const { return penMode() == PenMode::Sleeping; }

    /// Holds the body and the hat, and is what turns, squashes and rocks.
    Ref<FContainer> _mainHolder;
    Ref<FSprite> _hatSprite;
    const HatData* _hatData = nullptr;

    FAtlasElement* _awakeElement = nullptr;
    FAtlasElement* _sleepElement = nullptr;
    std::vector<FAtlasElement*> _frames;
    std::size_t _frameIndex = 0;

    int _ballCheckPhase;
    float _timeToGoToBall = 0;

    Weak<PenData> _hidingPen;
    bool _isMissing = false;
    bool _isWearingLostHat = false;
    bool _hasBeenSpecialTapped = false;
};
