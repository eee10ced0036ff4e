/*
 * Fills the lot's footer from a RewindProgress taken when the footer is made: with a rewind
 * available it shows the info and rewind buttons, otherwise the status button and the progress
 * bar. The rewind button opens TimeRewindPopup, while ShowMoreInfoPopup starts a chain of up to
 * two alerts. It takes its own progress, since it is static and TimeMachineStatusPopup calls it as
 * well. In all of this a null next region means that no timeless animal is left to unlock.
 */
#include "game/park/lots/timemachine/TimeMachineLotFooter.h"

#include "framework/sprites/FWipeSprite.h"
#include "framework/text/FLabel.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/Config.h"
#include "game/park/lots/timemachine/RewindProgress.h"
#include "game/park/lots/timemachine/TimeMachineStatusPopup.h"
#include "game/park/lots/timemachine/TimeRewindPopup.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

#include <fmt/format.h>

using QVColor::GetColorFromHex;

namespace {

// The part of the bar that the info button leaves.
constexpr float LEFT_X = -21;
constexpr float MIDDLE_X = 28;

constexpr Color PROGRESS_COLOR = GetColorFromHex(0xEE8DFF);
constexpr std::string_view COME_BACK = "Come back later to\ncheck on your progress!";

void ShowStatus() {
    Core::popupManager->Show<TimeMachineStatusPopup>();
}

// With a region left, the text names it, whether or not a rewind is available. With none left, it
// is the rule alone when a rewind is available, and otherwise the rule with the request to come
// back.
std::string DescribeMachine(const RewindProgress& progress, const RegionData* nextRegion) {
    const std::string rule =
        fmt::format("Rescue {} animals in every\nhabitat in {} regions to\nactivate the Time Machine.",
                    Config::ANIMALS_PER_PEN_FOR_REWIND, progress.required);
    if (!nextRegion)
        return progress.isAvailable() ? rule : fmt::format("{}\n\n{}", rule, COME_BACK);
    return fmt::format("{}\n\nEvery time you Rewind\nTime, a new timeless\nanimal becomes available\nto rescue!"
                       "\n\nNext region for\nTimeless unlock: {}",
                       rule, nextRegion->title);
}

// Having none left takes precedence: that text is the same whether or not a rewind is available.
std::string DescribeTimelessAnimals(bool isRewindAvailable, bool areAnyLeft) {
    if (!areAnyLeft)
        return "There are NO MORE Timeless\nanimals to unlock. You can\nstill rewind for fun and\nkeep playing, if you "
               "want.";
    return fmt::format("Timeless Animals earn\ncoins faster and stay\nawake longer than other\nanimals.\n\n{}",
                       isRewindAvailable
                           ? "Time Rewind is available!\nPress the button at the\nbottom of the screen to\nactivate it."
                           : COME_BACK);
}

void ShowTimelessAnimalsInfo(bool isRewindAvailable, bool areAnyLeft) {
    const auto* alert = Core::popupManager->Show<AlertPopup>(
        "Timeless Animals", DescribeTimelessAnimals(isRewindAvailable, areAnyLeft), 170.0f, CanCancel::No);
    alert->okButton->mainLabel->SetText("Timerific!");
    if (!areAnyLeft)
        alert->messageLabel->mainLabel->SetColor(TimeRewindPopup::NOTHING_LEFT_COLOR);
}

} // namespace

TimeMachineLotFooter::TimeMachineLotFooter() {
    const RewindProgress progress;
    AddHeading(progress.isAvailable());
    if (progress.isAvailable()) {
        AddTallButton("MORE\nINFO", 54, -50, ShowMoreInfoPopup);
        AddRewindButton();
    } else {
        AddTallButton("STATUS", 54, -50, ShowStatus);
        AddProgress(progress);
    }
}

void TimeMachineLotFooter::AddHeading(bool isReady) {
    auto* heading = Place<MultiDualLabel>(this, {LEFT_X + 1, TITLE_Y - 1});
    heading->spacing = 2;
    heading->AddLabel(KJFonts::SMALL, "TIME MACHINE");
    heading->AddLabel(KJFonts::SMALL_NARROW, isReady ? "(READY)" : "(NOT READY)",
                      GetColorFromHex(isReady ? 0x66FF77 : 0xFF7766));
    heading->Align(0);
}

void TimeMachineLotFooter::AddRewindButton() {
    // The region is looked up when the footer is made, and the callback keeps that pointer for
    // later taps. It may be null, which the popup accepts: the rewind is still offered, but the
    // button doesn't blink.
    const RegionData* nextRegion = Core::animalPedia->GetNextTimelessRegionUnlocked();
    SimpleButton* button = AddButton("TIME\nREWIND", SimpleButtonColor::Pink, 98, MIDDLE_X - 1,
                                     {this, [nextRegion] { Core::popupManager->Show<TimeRewindPopup>(nextRegion); }});
    button->SetY(-4);
    button->SetShouldBlink(nextRegion != nullptr);
    button->GuardByProtectedMode();
}

void TimeMachineLotFooter::AddProgress(const RewindProgress& progress) {
    auto* well = Place<FSprite>(this, {LEFT_X, 4}, "UI/Footer/FooterSectionBG_Double");
    well->SetAnchor(0, 1);
    Place<DualLabel>(this, {MIDDLE_X, -12}, KJFonts::SMALL_NARROW, "REGIONS READY", PROGRESS_COLOR);
    Place<DualLabel>(this, {MIDDLE_X, -3}, KJFonts::MEDIUM_BOLD, progress.text(), PROGRESS_COLOR);

    Place<FSprite>(this, {LEFT_X, 8}, "UI/Footer/ProgressBar_96_BG")->SetAnchorX(0);
    auto* fill = Place<FWipeSprite>(this, {LEFT_X, 8}, "UI/Footer/ProgressBar_96");
    fill->SetAnchorX(0);
    // Maps the share onto 0.04 to 1, so that a sliver shows even with no region ready: 0 gives
    // 0.04 and 3 of 10 gives 0.3 * 0.96 + 0.04 = 0.328. RewindProgress caps the ready count at the
    // required one, so the result stays at or below 1.
    fill->SetWipeLeftAmount(progress.share() * 0.96f + 0.04f);

    // An invisible button over the whole well, added after the labels and the bar, makes them open
    // the same popup as STATUS. The well is anchored at its left edge, so the button's middle is
    // half a width further right.
    SimpleButton* tapArea = AddTallButton("", well->width(), LEFT_X + well->width() / 2, ShowStatus);
    tapArea->SetColor(SimpleButtonColor::Blue);
    tapArea->SetAlpha(0);
}

SimpleButton* TimeMachineLotFooter::AddTallButton(std::string_view title, float width, float x, Callback<> onTap) {
    SimpleButton* button = AddButton(title, SimpleButtonColor::Cyan, width, x, std::move(onTap));
    button->SetHeight(43);
    button->SetY(0.5f);
    return button;
}

// The first alert explains the machine, and its button leads on to the second, about timeless
// animals.
void TimeMachineLotFooter::ShowMoreInfoPopup() {
    const RewindProgress progress;
    const RegionData* nextRegion = Core::animalPedia->GetNextTimelessRegionUnlocked();
    auto* alert = Core::popupManager->Show<AlertPopup>("Time Machine", DescribeMachine(progress, nextRegion), 180.0f,
                                                       CanCancel::No);
    // Here the first text has already asked the player to come back later, and there is no animal
    // to tell of, so the alert keeps its plain button and ends the chain.
    if (!nextRegion && !progress.isAvailable())
        return;
    alert->okButton->mainLabel->SetText("More Info");
    // Both values are captured by copy, because the locals are gone by the time the button is
    // tapped. The second alert thus agrees with the first, even if the counts have changed in
    // between.
    alert->OnOk([progress, nextRegion] { ShowTimelessAnimalsInfo(progress.isAvailable(), nextRegion != nullptr); });
}
