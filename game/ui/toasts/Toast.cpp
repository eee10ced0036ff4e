/*
 * Slides notices in from the top edge of the screen and out again, and takes a press as a wish to
 * see what the notice is about. A kind's constructor calls `SetupNotice`, which calls `Setup`
 * first because the icon is placed by the width. Each kind then tells whether another toast
 * carries the same news, whether its news still holds, and where a press leads.
 */
#include "game/ui/toasts/Toast.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PenData.h"
#include "game/core/style/KJFonts.h"
#include "game/core/style/SimpleButtonColor.h"
#include "game/park/VivarSection.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"

namespace {

// Does nothing while there is no park.
void GoToPen(PenData* pen) {
    if (VivarSection* park = VivarSection::instance)
        park->GoToPen(pen);
}

} // namespace

Toast::Toast() : contentContainer(AddNew<FContainer>()) {}

void Toast::Setup(std::string_view bgPath, float toastWidth, float toastHeight) {
    // So that the slide's overshoot shows no gap above it.
    constexpr float OVERHANG = 40;
    width = toastWidth;
    height = toastHeight;
    // The toast's origin is its bottom edge, and the sheet grows upwards from it past the safe
    // area. It goes to the back because `contentContainer` has been a child since construction.
    AddChildAtBack(_bg = Make<FSliceButton>(width, Config::SAFE_Y_TOP + height + OVERHANG, bgPath, bgPath));
    _bg->SetAnchorY(0);
    _bg->SignalPress.Connect(this, &Toast::HandlePress);
    contentContainer->SetY(height / 2);
}

void Toast::SetupNotice(std::string_view bgPath, std::string_view iconPath, std::string_view text, float textOffset) {
    Setup(bgPath, Config::WIDTH, Config::TOAST_HEIGHT);
    // 12 in from the left edge, as content is laid out around the centre. The text starts
    // `textOffset` to the right of the icon's position.
    _iconSprite = Place<FSprite>(contentContainer, {12 - width / 2, 0}, iconPath);
    _messageLabel =
        Place<DualLabel>(contentContainer, {_iconSprite->x() + textOffset, 1.5f}, KJFonts::SMALL_NARROW, text);
    _messageLabel->SetAnchor(0, 0.5f);
}

void Toast::Show(float delay) {
    FXPlayer::ShowToast();
    // Places the toast just above the screen at once, where it waits out the delay. It then comes
    // down by its own height.
    SetY(Config::HALF_HEIGHT);
    Tweens::To(this, 0.2f).y(Config::HALF_HEIGHT - height).backOut().delay(delay);
}

void Toast::Close() {
    FXPlayer::CloseToast();
    isClosed = true;
    // Stops an entrance that is still running or waiting, which would otherwise pull the toast
    // back down against the slide out.
    Tweens::Kill(this);
    Tweens::To(this, 0.15f).y(Config::HALF_HEIGHT).backIn().removeWhenComplete();
}

void Toast::HandlePress() {
    // A toast can still be pressed during the 0.15 seconds in which it slides away. Such a press
    // must not close the toast that has become current since, nor move the park.
    if (isClosed)
        return;
    Core::toastManager->CloseCurrentToast();
    GoToSubject();
}

GroovaToast::GroovaToast(bool didStart) : didStart(didStart) {
    SetupNotice(didStart ? "UI/Toast/ToastBG_Pink" : "UI/Toast/ToastBG_Blue", "UI/Toast/ToastIcon_Groova",
                didStart ? "THE GROOVA PARTY HAS STARTED!" : "THE GROOVA PARTY HAS ENDED :(", 12);
}

bool GroovaToast::CheckEqual(const Toast* other) const {
    // The cast gives null for another kind of toast and for a null `other`, so both count as
    // different.
    const auto* toast = dynamic_cast<const GroovaToast*>(other);
    return toast && toast->didStart == didStart;
}

bool GroovaToast::IsValid() const {
    // News of a start goes stale when the party is over, and news of an end when a party is on
    // again.
    return Core::accountant->IsGroova() == didStart;
}

void GroovaToast::GoToSubject() const {
    if (VivarSection* park = VivarSection::instance)
        park->GoToLot(park->entranceIndex, false);
}

BuildToast::BuildToast(bool didStart, PenData* penData) : didStart(didStart), penData(penData) {
    const char* news = didStart ? " HABITAT\nHAS STARTED CONSTRUCTION" : " HABITAT\nHAS FINISHED CONSTRUCTION!";
    SetupNotice(didStart ? "UI/Toast/ToastBG_Blue" : "UI/Toast/ToastBG_Green", "UI/Toast/ToastIcon_Build2",
                penData->animalData->title + news, 14);
    // The news of a finished habitat stays 1.5 longer than that of a started one.
    if (!didStart)
        duration += 1.5f;
}

bool BuildToast::CheckEqual(const Toast* other) const {
    const auto* toast = dynamic_cast<const BuildToast*>(other);
    // The start and the finish of the same pen are separate news, so neither counts as a repeat of
    // the other.
    return toast && toast->penData == penData && toast->didStart == didStart;
}

bool BuildToast::IsValid() const {
    return penData->IsBuilding() == didStart;
}

void BuildToast::GoToSubject() const {
    GoToPen(penData);
}

AnimalAsleepToast::AnimalAsleepToast(PenData* penData) : penData(penData) {
    SetupNotice("UI/Toast/ToastBG_Red", "UI/Toast/ToastIcon_Warning",
                "THE " + ToUpper(penData->animalData->titlePlural) + " ARE ASLEEP!", 8);
    // Moves just the icon. The text was placed from its old position and stays 20 from the left
    // edge: 12 + 8.
    _iconSprite->SetX(10 - width / 2);

    const std::string_view skin = SimpleButtonColor::Cyan.path;
    auto* goButton = Place<FSliceButton>(contentContainer, {width / 2 - 15, 0}, 26.0f, height, skin, skin);
    goButton->AddLabelA(KJFonts::SMALL_BOLD, "GO!", 1, 2, Color::white);
    // The button and the sheet behind it share one handler, whose `isClosed` check stops a second
    // press from acting after the toast has closed.
    goButton->SignalPress.Connect(this, &AnimalAsleepToast::HandlePress);
}

bool AnimalAsleepToast::CheckEqual(const Toast* other) const {
    const auto* toast = dynamic_cast<const AnimalAsleepToast*>(other);
    return toast && toast->penData == penData;
}

bool AnimalAsleepToast::IsValid() const {
    // The news is stale as soon as the pen is in any other mode.
    return penData->penMode() == PenMode::Sleeping;
}

void AnimalAsleepToast::GoToSubject() const {
    GoToPen(penData);
}
