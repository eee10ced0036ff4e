/*
 * Plays the games service on this computer. Scores and achievement progress share one map, which
 * is read from a text file at the start and written back whenever a value is new or better. The
 * two list screens are built from that map: one goes by the table of boards below, the other by
 * the game's tiers. Records are kept whether or not the player is signed in, as the callers check
 * that.
 */
#include "game/services/standins/StandInGames.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/TierManager.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/services/standins/StandInPopup.h"
#include "game/services/standins/StandIns.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/Log.h"
#include "platform/host/EventLog.h"
#include "platform/storage/Files.h"

namespace {

// Gives the rows and their order on the screen. A board that is not listed is still recorded, but
// not shown.
constexpr std::pair<std::string_view, const char*> LEADERBOARDS[] = {
    {LeaderboardManager::totalAnimalsLB, "Animals"},
    {LeaderboardManager::freedAnimalsLB, "Animals freed"},
    {LeaderboardManager::carsPassedLB, "Cars passed"},
    {LeaderboardManager::funkyCarsPassedLB, "Funky cars passed"},
};

struct Row {
    std::string name;
    std::string value;
    bool isEarned;
};

/// A list in which what has been earned has a medal.
class RecordsPopup final : public StandInPopup {
public:
    RecordsPopup(std::string_view title, const std::vector<Row>& rows)
        : StandInPopup(title, "Kept on this computer only.", 76 + ROW_HEIGHT * static_cast<float>(rows.size())) {
        // Rows are placed by their middles. Four rows make a sheet of 76 + 68 = 144, so top() is
        // 38 and the rows lie at 29.5, 12.5, -4.5 and -21.5.
        float y = top() - ROW_HEIGHT / 2;
        // Hands over the present height and lowers it for the next row.
        for (const Row& row : rows)
            AddRow(row, std::exchange(y, y - ROW_HEIGHT));
        AddAnswer("Close", SimpleButtonColor::Orange, 0);
    }

private:
    static constexpr float ROW_HEIGHT = 17;

    void AddRow(const Row& row, float y) {
        auto* line = Place<FContainer>(contentContainer, {0, y});
        line->AddNew<FSprite>("UI/Misc/StandInRow");
        Place<FSprite>(line, {-56, 0}, row.isEarned ? "UI/Misc/StandInMedal" : "UI/Misc/StandInNoMedal");
        Place<DualLabel>(line, {-48, 0.5f}, KJFonts::MEDIUM, row.name)->SetAnchor(0, 0.5f);
        // Anchored at its right end, so that values of different lengths line up, while the names
        // line up on the left.
        Place<DualLabel>(line, {60, 0.5f}, KJFonts::SMALL, row.value, KJColors::LIGHT_YELLOW)->SetAnchor(1, 0.5f);
        line->SetAlpha(row.isEarned ? 1 : 0.75f);
    }
};

} // namespace

StandInGames::StandInGames() {
    // The game writes a short line for each board and achievement. What is not so makes way for the next record; a
    // file that could not be read stays as it is, and this run writes none of it.
    const platform::FileResult read = platform::Files::Get().ReadOrSetAside(FILE_NAME, MAX_FILE_BYTES);
    const std::string& text = read.bytes;
    for (const std::string_view line : Split(text, '\n')) {
        const auto words = Split(line, ' ');
        // "carsPassedLB 120" is taken; a line with one word, three words or no number is passed
        // over, as is the empty rest after the last line break. Of two lines with the same
        // identifier the first counts.
        if (const auto value = words.size() == 2 ? ParseNumber<int>(words[1]) : std::nullopt)
            _records.emplace(words[0], *value);
    }
}

void StandInGames::Authenticate(std::function<void(bool)> reply) {
    // The flag is set before the reply runs, because the reply reports achievements, and those
    // would be dropped if the player still counted as signed out.
    Vexlo::instance->StartDelayedCallback({this, [this, reply] { reply(_isAuthenticated = true); }}, 0.1f);
}

void StandInGames::ReportScore(std::string_view leaderboardId, int score) {
    // Logged for each report, even one that is no new best.
    platform::EventLog::Report("score", {{"id", leaderboardId}, {"score", score}});
    KeepIfBest(leaderboardId, score);
}

void StandInGames::ReportProgress(std::string_view achievementId, int percent) {
    platform::EventLog::Report("achievement", {{"id", achievementId}, {"progress", percent}});
    KeepIfBest(achievementId, percent);
}

void StandInGames::KeepIfBest(std::string_view id, int value) {
    // With 50 on record, 40 and 50 change nothing and 60 replaces it. A first value is kept even
    // if it is 0; without the test of `isNew` it would equal the record just made and never reach
    // the file.
    const auto [record, isNew] = _records.emplace(id, value);
    if (!isNew && value <= record->second)
        return;
    record->second = value;

    std::string text;
    // The space parts identifier and value, so an identifier must not contain one, or its line
    // would be passed over at the next start.
    for (const auto& [name, best] : _records)
        text += name + " " + std::to_string(best) + "\n";
    // A failure is logged by the writer, and the next record writes the file whole again.
    platform::Files::Get().WriteLater(FILE_NAME, std::move(text), MAX_FILE_BYTES);
}

void StandInGames::ShowLeaderboards() {
    std::vector<Row> rows;
    for (const auto& [id, name] : LEADERBOARDS) {
        const auto record = _records.find(id);
        const bool hasScore = record != _records.end();
        // A score of 0 counts as earned and is shown as a number; only a board without a record
        // gets the dash.
        rows.push_back({name, hasScore ? KJUtils::Commafy(record->second) : "-", hasScore});
    }
    StandIns::layer->Show<RecordsPopup>("High Scores", rows);
}

void StandInGames::ShowAchievements() {
    std::vector<Row> rows;
    for (const Tier& tier : Core::tierManager->tiers) {
        const auto record = _records.find(tier.achievementId);
        // Tiers without an achievement have nothing to earn here and get no row.
        if (!tier.achievementId.empty())
            rows.push_back({tier.name, KJUtils::Commafy(tier.numAnimals) + " animals",
                            record != _records.end() && record->second >= 100});
    }
    StandIns::layer->Show<RecordsPopup>("Achievements", rows);
}
