#pragma once

#include "game/ui/bars/LevelBar.h"

struct AniLevel;
class AnimalData;
class DualLabel;
class PenData;
struct TrophyType;

/// A pen's way to its next level: five dashes for five animals. Make it before the animal is added.
class AniSingleLevelBar final : public FContainer {
public:
    /// The pen is null for a kind that has none yet.
    AniSingleLevelBar(PenData* penData, bool shouldAddAnimal);

    /// Whether one more animal completes a level.
    bool IsLevelUp() const;
    /// Grows the new dash, then says how many more it takes, or celebrates.
    void Show();

private:
    void AddLevelNumbers(const AniLevel& current, const AniLevel& next);
    void ShowLevelLine();
    void ShowLevelGains();

    Ref<PenData> _penData;
    int _penCount;
    Ref<LevelBar> _levelBar;
};

enum class LevelBarMode {
    /// The count as it is.
    Static,
    /// One more dash grows in.
    Animated,
    /// One more dash blinks while the player decides.
    Blinking
};

/// A kind's way to its next trophy: ten dashes for ten freed animals.
class AniFreedomLevelBar final : public FContainer {
public:
    /// The count is that before any animal freed now.
    AniFreedomLevelBar(const AnimalData* animal, int freedCount, LevelBarMode mode);

    /// Whether one more freed animal earns a trophy. If so, `newTrophy` is set.
    bool IsLevelUp();
    void Show();
    /// Takes the blinking dash away.
    void StopBlinking();
    /// After `StopBlinking`: the animal was freed after all.
    void ForceShow();

    const AnimalData* const animal;
    const TrophyType* newTrophy = nullptr;

private:
    void ShowTrophyLine(bool isAnimalCounted);

    int _freedCount;
    LevelBarMode _mode;
    Ref<LevelBar> _levelBar;
    Ref<FSprite> _blinkingDash;
    Ref<DualLabel> _trophyLabel;
};

/// All 25 places of a pen, coloured by level, with the levels' numbers unless it is minimal.
class AniMultiLevelBar final : public FContainer {
public:
    /// The pen is null for a kind that has none yet.
    AniMultiLevelBar(const PenData* penData, bool isMinimal);
};
