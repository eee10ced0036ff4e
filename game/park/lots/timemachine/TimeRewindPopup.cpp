/*
 * Shows the effects of a rewind in three sections, Unlock, Keep and Reset, then passes the
 * decision to a second alert. REWIND! here only leads to AskForConfirmation; the rewind begins
 * from that alert's own button. A null region swaps the Unlock section for a notice and changes
 * the wording of the question.
 */
#include "game/park/lots/timemachine/TimeRewindPopup.h"

#include "framework/sprites/FFlipbookSprite.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/park/lots/timemachine/AlarmClock.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr Vector2 BOX_SIZE{122, 33};
constexpr Vector2 BUTTON_SIZE{62, 30};

} // namespace

TimeRewindPopup::TimeRewindPopup(const RegionData* nextTimelessRegion) : _nextTimelessRegion(nextTimelessRegion) {
    belongsToPark = true;
    Setup(Config::POPUP_WIDTH, 210);
    AddHeading();
    AddUnlockSection();
    AddSection("Keep", 0x078E00, "green_light", 4,
               {{"GroovaGlim", 0, 0}, {"Hats", 1, 0}, {"Space Coins", 0, 1}, {"Balls", 1, 1}, {"Decor", 1, 2}});
    AddSection("Reset", 0x6E27A3, "purple_light", -46,
               {{"Coins", 0, 0}, {"All animal habitats", 0, 1}, {"All regions + trophies", 0, 2}});

    // A sixth of the spare width is half of one of three equal gaps. Adding 31, half a button,
    // would make the gaps equal; with 29 both buttons stand 2 nearer the middle. With a height of
    // 210 they are at y = -83.
    const Vector2 right{(width - 2 * BUTTON_SIZE.x) / 6 + 29, 22 - height / 2};
    AddButton("REWIND!", BUTTON_SIZE, SimpleButtonColor::Green, right)
        ->SignalTap.Connect(this, &TimeRewindPopup::AskForConfirmation);
    AddButton("Cancel", BUTTON_SIZE, SimpleButtonColor::Red, {-right.x, right.y})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}

// The clocks are placed from the measured width of the title, so they stay beside it if the text
// changes.
void TimeRewindPopup::AddHeading() {
    const DualLabel* title = AddTitle("Time Rewind");
    const float reach = title->textWidth() / 2;
    for (const float x : {-reach - 11, reach + 12})
        Place<FFlipbookSprite>(contentContainer, {x, title->y()}, AlarmClockFrames())->shouldUseRandomFrames = true;
}

void TimeRewindPopup::AddUnlockSection() {
    if (_nextTimelessRegion) {
        // The three lines form one sentence, so only the first has a light.
        AddSection("Unlock", 0x00A3D8, "blue_light", 54,
                   {{"New timeless animal gets", 0, 0},
                    {"unlocked for " + _nextTimelessRegion->title + " region", 0, 1, false},
                    {"rescues", 0, 2, false}});
        return;
    }
    AddText(KJFonts::MEDIUM_BOLD, "NOTHING LEFT TO UNLOCK!\nYou can rewind for fun\nand keep playing, if\nyou want.",
            {0, 58})
        ->mainLabel->SetColor(NOTHING_LEFT_COLOR);
}

// The box is centred on boxY, and the cells count from its upper left corner, (-61, boxY + 16.5).
// Column 1 and row 2 give (5, boxY - 10.5), so "Decor", with boxY = 4, is at (5, -6.5). The rows
// lie 9.5, -0.5 and -10.5 from the box's middle; a fourth would fall outside. The sections are 50
// apart, which leaves 17 between boxes for a caption.
void TimeRewindPopup::AddSection(std::string_view caption, std::uint32_t captionColor, std::string_view lightName,
                                 float boxY, std::initializer_list<Line> lines) {
    const Vector2 corner{-BOX_SIZE.x / 2, boxY + BOX_SIZE.y / 2};
    DualLabel* captionLabel = AddText(KJFonts::MEDIUM_BOLD, caption, corner + Vector2{0, 6});
    captionLabel->mainLabel->SetColor(QVColor::GetColorFromHex(captionColor));
    captionLabel->SetAnchor(0, 0.5f);
    AddBorderBox(0, boxY, BOX_SIZE.x, BOX_SIZE.y)->SetAlpha(0.2f);

    for (const Line& line : lines) {
        const Vector2 cell = corner + Vector2{7 + 59 * line.column, -7 - 10 * line.row};
        if (line.hasLight)
            Place<FSprite>(contentContainer, cell, "UI/TimeRewindPopup/" + std::string(lightName));
        AddText(KJFonts::SMALL_NARROW, line.text, cell + Vector2{6, 0})->SetAnchor(0, 0.5f);
    }
}

void TimeRewindPopup::AskForConfirmation() {
    const std::string question =
        _nextTimelessRegion
            ? "Rewind time to restart your\nvivar and unlock the\nTimeless " + _nextTimelessRegion->title + " animal?"
            : "There are no timeless\nanimals left to unlock.\nAre you sure you want\nto rewind?";
    Dismiss();
    auto* alert = Core::popupManager->Show<AlertPopup>("Confirm Rewind", question, 110.0f, CanCancel::Yes);
    alert->belongsToPark = true;
    if (!_nextTimelessRegion)
        alert->messageLabel->mainLabel->SetColor(NOTHING_LEFT_COLOR);
    alert->okButton->mainLabel->SetText("REWIND!");
    // The only place in this popup that starts a rewind. The callback captures nothing, so it
    // doesn't depend on the popup dismissed above.
    alert->OnOk([] { Core::PrepTimeRewind(); });
}
