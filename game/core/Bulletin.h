#pragma once

#include "framework/core/Signal.h"

class AnimalData;
class PenData;
class RegionData;
class ReviewScore;
struct Tier;
struct TrophyType;

/// What the rules tell the interface. `Core` turns each signal into a card, toast, popup or cue; without a `Core`
/// nobody listens, and the rules run all the same.
struct Bulletin {
    Signal<PenData*> SignalBuildStarted;
    Signal<PenData*> SignalBuildCompleted;
    Signal<PenData*> SignalPenFellAsleep;
    /// The first economy pass of a run found the pen asleep.
    Signal<PenData*> SignalPenFoundAsleep;
    Signal<PenData*> SignalPenWoken;
    /// The player came back to so many sleeping pens that a party is worth offering.
    Signal<> SignalManyAsleep;
    /// The player came back to enough coins to be told about them.
    Signal<int> SignalEarnedWhileAway;
    Signal<> SignalGroovaStarted;
    Signal<> SignalGroovaEnded;
    /// A pen has just lost animals because the clock was set back.
    Signal<> SignalTimeTravelAccident;

    Signal<> SignalAnimalCountChanged;
    /// An animal arrived, whether or not its pen had room. Carries the park's total.
    Signal<int> SignalAnimalArrived;
    /// A change of size that deserves a card: the old tier and the new.
    Signal<const Tier*, const Tier*> SignalTierChanged;
    /// Raised for every reached tier that has an achievement, each time the tiers are evaluated.
    Signal<const Tier*> SignalTierReached;

    Signal<RegionData*> SignalGardenAdded;
    /// The old grade and the new.
    Signal<RegionData*, const ReviewScore*, const ReviewScore*> SignalReviewRose;
    Signal<const AnimalData*, const TrophyType*> SignalTrophyEarned;
    Signal<> SignalQuestsChanged;
    Signal<> SignalQuestCompleted;
};
