#pragma once

#include "game/core/economy/AccountantEvent.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The idle economy, and the only writer of the three currencies.
class Accountant {
public:
    /// One pass: simulates the time since the last, pays the pens and posts what happened to the bulletin.
    void Update(bool isFirstRun);
    /// The next pass counts as a return to the game, not as time played.
    void MarkNextUpdateAsReturning() { _isPlayerReturningToTheGame = true; }

    /// Moves the saved clock to now and returns the ticks that passed. Punishes every second setting back.
    std::int64_t AdvanceTicksAndGetDelta();
    /// Runs the timers and pen modes forward. The coins in the events are not paid yet.
    std::vector<AccountantEvent> ForceAdvance(std::int64_t deltaTicks);

    /// A balance stops at 0, but the statistics book the whole delta under `source` (if not empty).
    void ModifyCoins(int coinDelta, std::string_view source);
    void ModifyGlim(int glimDelta, std::string_view source);
    void ModifySpaceCoins(int delta, std::string_view source);

    bool IsGroova() const;
    /// Starts a dance party, or lengthens the running one.
    void StartGroova(std::int64_t timeInTicks);

    /// Counts pens, not animals.
    int GetSleepingAnimalCount() const;
    double GetTotalCoinsPerMinute() const;
    int GetCoinsRemainingInGroova() const;

    /// Replaces the pending wake-up reminders, except while the autosave is held.
    void ScheduleLocalNotifications() const;

    /// The card that offers to wake everyone with a party is pending.
    bool shouldShowGroovaNotification = false;

private:
    void HandleTimeTravel();
    /// Returns the coins paid.
    int Apply(const std::vector<AccountantEvent>& events, bool isFirstRun);
    void WelcomeBack(int coinsEarned, std::int64_t ticksAway);

    bool _isPlayerReturningToTheGame = true;
};
