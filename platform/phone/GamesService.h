#pragma once

#include "platform/Service.h"

#include <functional>
#include <string_view>

namespace platform {

/// Keeps a signed-in player's best scores and achievements, and has screens of its own for them.
class GamesService : public Service<GamesService> {
public:
    virtual ~GamesService() = default;

    virtual bool isAuthenticated() const = 0;
    /// Replies once, in a later frame.
    virtual void Authenticate(std::function<void(bool success)> reply) = 0;

    virtual void ReportScore(std::string_view leaderboardId, int score) = 0;
    virtual void ReportProgress(std::string_view achievementId, int percent) = 0;

    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace platform
