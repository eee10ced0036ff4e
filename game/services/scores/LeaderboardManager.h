#pragma once

#include <string_view>

/// The game's side of the games service. Reports made while the player is signed out are dropped.
struct LeaderboardManager {
    // The achievements' identifiers are in the table of tiers.
    static constexpr std::string_view totalAnimalsLB = "totalAnimalsLB";
    static constexpr std::string_view freedAnimalsLB = "freedAnimalsLB";
    static constexpr std::string_view carsPassedLB = "carsPassedLB";
    static constexpr std::string_view funkyCarsPassedLB = "funkyCarsPassedLB";

    /// Signs in, and then reports every achievement reached so far. Only the player's own tap leads here.
    static void Authenticate();

    static void SubmitTotalAnimals(int count) { Submit(totalAnimalsLB, count); }
    static void SubmitFreedAnimals(int count) { Submit(freedAnimalsLB, count); }
    static void SubmitCarsPassed(int count) { Submit(carsPassedLB, count); }
    static void SubmitFunkyCarsPassed(int count) { Submit(funkyCarsPassedLB, count); }
    static void UnlockAchievement(std::string_view achievementId);

    /// Each opens the service's screen, or asks the player to sign in.
    static void OpenLeaderboards();
    static void OpenAchievements();
    /// Lets the player choose between the two.
    static void HandleLeaderboardButton();

private:
    static void Submit(std::string_view leaderboardId, int score);
    static void ShowGPGSSignIn(std::string_view area);
};
