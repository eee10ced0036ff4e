#pragma once

#include "framework/core/Object.h"
#include "platform/phone/GamesService.h"

#include <map>
#include <string>

/// A games service with one local player, who is signed out at each start. It keeps its records in the data folder.
class StandInGames final : public Object, public platform::GamesService {
public:
    /// The best score of each leaderboard and the progress of each achievement, by identifier.
    using Records = std::map<std::string, int, std::less<>>;

    static constexpr std::string_view FILE_NAME = "scores.txt";
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    /// What cannot be read of the file counts as not there.
    StandInGames();

    bool isAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(std::function<void(bool success)> reply) override;
    void ReportScore(std::string_view leaderboardId, int score) override;
    void ReportProgress(std::string_view achievementId, int percent) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

private:
    void KeepIfBest(std::string_view id, int value);

    Records _records;
    bool _isAuthenticated = false;
};
