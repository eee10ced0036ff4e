/*
 * Tests the driver that the play tests and scripts rely on: what it lists as visible, how its
 * commands spend frames and report errors, how its monkey behaves, and what its pictures look
 * like. Most tests hide the game and put a small counting button on a stage of their own, so that
 * the labels and buttons are known exactly. Commands go in as text and come back as lines of JSON.
 * The last tests build a driver by hand to compare two runs, or check the pixel scale without any
 * game.
 */
#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"
#include "framework/qv/QVDictionaryExtensions.h"
#include "framework/scene/FStage.h"
#include "game/app/KJMain.h"
#include "game/core/save/DataManager.h"
#include "game/core/style/KJFonts.h"
#include "platform/host/Lifecycle.h"
#include "tests/play/PlayTest.h"
#include "tools/drive/Script.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// A button that counts its taps in a shadowed label, and asks to quit on the third.
class Counter final : public FContainer {
public:
    // The two labels lie one point apart, as text and shadow, and the driver is expected to list
    // their text once.
    Counter() {
        const std::string& white = Vexlo::whiteElement->name;
        AddNew<FSliceButton>(60.0f, 20.0f, white, white)->SignalRelease.Connect(this, &Counter::HandleTap);
        for (const float y : {-1.0f, 0.0f})
            _labels.emplace_back(AddNew<FLabel>(KJFonts::MEDIUM, "Taps: #0"))->SetY(y);
        SetPosition(10, 100);
    }

private:
    void HandleTap(FSliceButton*) {
        _taps++;
        for (FLabel* label : _labels)
            label->SetText(fmt::format("Taps: #{}", _taps));
        platform::EventLog::Report("counted", {{"taps", _taps}, {"last", _taps == 3}});
        if (_taps == 3)
            platform::Lifecycle::Get().RequestQuit();
    }

    std::vector<Ref<FLabel>> _labels;
    int _taps = 0;
};

/// Hides the game behind a stage of the test's own.
struct DriverTest : PlayTest {
    // The stage is added after the loop, or it would be hidden along with the game's own.
    DriverTest() {
        Start();
        for (int index = 0; index < Vexlo::GetStageCount(); index++)
            Vexlo::GetStageAt(index)->SetIsVisible(false);
        stage = Make<FStage>("Test");
        Vexlo::AddStage(stage);
    }

    // Runs the whole text as one dialogue and returns an answer for each command that ran. Blank
    // lines and comments get none.
    std::vector<Json> Converse(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        drive::RunDialogue(*this, input, output);
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(ParseJson(line));
        return answers;
    }

    FStage* stage;
};

TEST_F(DriverTest, LookListsOnlyWhatCanBeSeen) {
    stage->AddNew<Counter>();
    const auto addGroup = [&](const char* text) {
        auto* group = stage->AddNew<FContainer>();
        group->AddNew<FLabel>(KJFonts::MEDIUM, text);
        return group;
    };
    addGroup("");
    addGroup("hidden")->SetIsVisible(false);
    addGroup("clear")->SetAlpha(0);
    addGroup("flat")->SetScaleY(0);
    // The screen reaches 90 points to each side of the middle. A label centred at 130 is wholly
    // outside, while one at 95 still reaches in and counts as visible.
    addGroup("outside")->SetX(130);
    addGroup("at the edge")->SetX(95);
    addGroup("mirrored")->SetScaleX(-1);
    // The quarter turn swaps the sides, so 8 by 32 is reported as 32 by 8, give or take the
    // rounding of the rotation.
    auto* turned = stage->AddNew<FButton>(Vexlo::whiteElement->name);
    turned->sprite()->SetSize(8, 32);
    turned->SetRotation(90);

    EXPECT_THAT(Texts(), ElementsAre("Taps: #0", "at the edge", "mirrored"));
    EXPECT_THAT(Look().buttons, ElementsAre(FieldsAre("", 10, 100, 60, 20),
                                            FieldsAre("", 0, 0, testing::FloatEq(32), testing::FloatEq(8))));
}

TEST_F(DriverTest, CommandsTakeTheirFramesAndAQuitByTheGameEndsTheDialogue) {
    stage->AddNew<Counter>();
    // The drag lets go below the button and so counts no tap, which leaves "Taps: #2" after the
    // down and up. The press makes the third, the game quits, and the final wait is never
    // answered: 13 commands, 12 answers.
    const std::vector<Json> answers = Converse(R"(
        # 30 + 4 + (1 + 6 + 1) frames
        wait 0.5
        tap "Taps: #0"  # a comment
        drag 10 100 10 50 0.1
        pause
        wait 1
        resume
        clock -1.7
        stats
        events
        down 10 100
        up
        press "Taps: #2"
        wait 1)");
    ASSERT_EQ(answers.size(), 12u);
    // The answer to "stats". The second waited out during the pause adds no frames to the 42.
    EXPECT_EQ(answers[7]["frame"], 42);
    EXPECT_THAT(answers[8]["events"], Contains(ParseJson(R"({"kind":"counted","taps":1,"last":false})")));
    EXPECT_EQ(answers[11], ParseJson(R"({"ok":true,"quit":true})"));
    // The second of the pause and the first 42 frames were taken back; the rest is under a quarter of a second.
    EXPECT_NEAR(clock.utcTicks() - clock.DEFAULT_START, clock.TICKS_PER_SECOND / 8, clock.TICKS_PER_SECOND / 8);
}

TEST_F(DriverTest, BadCommandsAreRefusedAndTheDialogueGoesOn) {
    const std::vector<std::string> mistakes = {
        "dance",       "wait",
        "wait -1",     "wait nan",
        "wait 1 2",    "wait 1s",
        "tap 1",       "tap 1 x",
        "tap \"no\"",  "tap \"open",
        "tap \"\\q\"", "up",
        "monkey 1.5",  "shot /no/such/folder/a.png",
        "back now",    "expect \"no\" 0.1",
    };
    // The closing "look" shows that the dialogue still works after every refusal.
    const std::vector<Json> answers = Converse(fmt::format("{}\nlook", fmt::join(mistakes, "\n")));
    ASSERT_EQ(answers.size(), mistakes.size() + 1);
    for (std::size_t index = 0; index < mistakes.size(); index++)
        EXPECT_EQ(answers[index]["ok"], false) << mistakes[index];
    EXPECT_EQ(answers.back()["ok"], true);
}

TEST_F(DriverTest, AFailedScriptNamesItsLineAndTheLabels) {
    stage->AddNew<Counter>();
    std::istringstream script("wait 0\n\ntap \"Missing\"\nlook");
    std::ostringstream answers;
    EXPECT_FALSE(drive::RunScript(*this, script, "a.drive", answers));
    EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 2);
    EXPECT_THAT(log.lines, Contains(testing::AllOf(HasSubstr("a.drive:3"), HasSubstr("Taps: #0"))));
}

TEST_F(DriverTest, TheMonkeyFindsButtonsAndRestartsAGameThatQuits) {
    stage->AddNew<Counter>();
    // The third tap quits the game. The game the monkey then starts has no Counter, which only the
    // test added, so the count ends at 3 and the label is gone.
    Monkey(20);
    EXPECT_THAT(Reported("counted", "taps"), ElementsAre("1", "2", "3"));
    EXPECT_FALSE(Sees("Taps: #3"));
}

TEST_F(DriverTest, TheScreenHasThreeCrispPixelsToThePoint) {
    EXPECT_THAT(log.lines,
                testing::IsSupersetOf({"Vexlo: Display scale is 3", "FScreen: Screen size in points is (180,320)",
                                       "FScreen: Origin is at (90,160)"}));
    stage->AddNew<FLabel>(KJFonts::MEDIUM, "Crisp?")->SetAnchor(0, 0);
    Frames(1);
    const platform::Image picture = Picture();
    ASSERT_THAT(picture, FieldsAre(540, 960, Contains(platform::Rgba{255, 255, 255, 255})));
    EXPECT_EQ(picture.At(0, 0), (platform::Rgba{0x01, 0x10, 0x20, 255}));
    int strayPixels = 0;
    for (int y = 0; y < picture.height; y++) {
        // Compares each pixel with the corner of its 3 by 3 block, for example (7, 5) with (6, 3).
        // No strays means that each block has a single colour.
        for (int x = 0; x < picture.width; x++)
            strayPixels += picture.At(x, y) != picture.At(x - x % 3, y - y % 3);
    }
    EXPECT_EQ(strayPixels, 0);
}

TEST(Replay, TheSameSeedAndScriptGiveTheSamePictureAndSave) {
    const platform::LogCapture log;
    const auto play = [] {
        // Declared before the driver, so that it is destroyed after it and the driver never
        // outlives its files.
        const TemporaryFolder folder;
        drive::Driver driver(folder.path());
        driver.files.shouldWaitForDisk = false;
        driver.Start();
        driver.Monkey(60);
        driver.Pause();
        return std::pair(driver.Picture().pixels, driver.files.Read("global.data", DataManager::MAX_FILE_BYTES).bytes);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_TRUE(first.first == second.first);
    EXPECT_EQ(first.second, second.second);
    // Without this, two runs that both saved nothing would pass as equal.
    EXPECT_NE(first.second, "");
}

TEST(KJMain, ChoosesThePixelScale) {
    // Width, height and expected scale. The values fit the largest whole scale at which 180 by 320
    // points fit, kept between 1 and 8: 768 by 1024 allows 4.2 across but 3.2 down, so 3, and 2160
    // by 3840 would allow 12 but gets 8.
    constexpr int cases[][3] = {{1080, 1920, 6}, {2160, 3840, 8}, {1080, 2340, 6}, {480, 800, 2}, {320, 480, 1},
                                {768, 1024, 3},  {1536, 2048, 6}, {1920, 1080, 3}, {360, 620, 1}, {100, 100, 1}};
    for (const auto& [width, height, scale] : cases)
        EXPECT_EQ(KJMain::PixelScale(width, height), scale) << width << "x" << height;
}

} // namespace
