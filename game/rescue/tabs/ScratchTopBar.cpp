/*
 * Draws the bar with the region's title on the left and the attempts on the right. The number and
 * its caption are separate labels, so that the number can be larger, pulse and blink by itself.
 * `SetScratchCount` fills in both, and the update picks the number's color on each frame.
 */
#include "game/rescue/tabs/ScratchTopBar.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "framework/tween/QVTweenChain.h"
#include "game/core/Config.h"
#include "game/core/style/KJFonts.h"
#include "game/rescue/RegionSkin.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

constexpr float HEIGHT = Config::SCRATCH_TOPBAR_HEIGHT;
constexpr float TEXT_Y = -6.5f;
constexpr float NUMBER_SCALE = 1.5f;

} // namespace

ScratchTopBar::ScratchTopBar(const RegionData* region, int scratchCount) : _region(region) {
    const RegionTheme& theme = region->theme;
    Place<FSliceSprite>(this, {0, 4 - HEIGHT}, RegionSkin(region, "TopBarBG"), Config::WIDTH,
                        HEIGHT + Config::SAFE_Y_TOP + 40, 2.0f, 2.0f, 10.0f, 2.0f)
        ->SetAnchorY(0);
    Place<DualLabel>(this, {5 - Config::HALF_WIDTH, TEXT_Y}, KJFonts::MEDIUM_BOLD, ToUpper(region->title),
                     theme.whiteTextColor, KJColors::TEXT_SHADOW_LIGHT)
        ->SetAnchor(0, 0.5f);

    _attemptsLive = Place<DualLabel>(this, {0, TEXT_Y}, KJFonts::MEDIUM_BOLD, "", theme.whiteTextColor);
    _attemptsLive->SetAnchor(1, 0.5f);
    _attemptsLive->SetScale(NUMBER_SCALE);
    _attemptsDesc = Place<DualLabel>(this, {Config::HALF_WIDTH - 3, TEXT_Y}, KJFonts::MEDIUM, "", theme.lightTextColor);
    _attemptsDesc->SetAnchor(1, 0.5f);

    // Both labels must exist by now, as this sets their first texts and places the number.
    SetScratchCount(scratchCount);
    ListenForUpdate({this, &ScratchTopBar::HandleUpdate});
}

void ScratchTopBar::SetScratchCount(int scratchCount) {
    _scratchCount = scratchCount;
    _attemptsLive->SetText(std::to_string(scratchCount));
    _attemptsDesc->SetText(scratchCount == 1 ? "ATTEMPT LEFT" : "ATTEMPTS LEFT");
    // Comes after the caption's new text, whose width it needs. The number is anchored on its
    // right, so extra digits grow to the left, away from the caption.
    _attemptsLive->SetX(_attemptsDesc->x() - _attemptsDesc->textWidth() - 5);
}

void ScratchTopBar::PulseAttemptsNumber() {
    // A pulse cut short may leave any scale behind, but the new one still ends at `NUMBER_SCALE`.
    Tweens::Kill(_attemptsLive);
    auto* pulse = Make<QVTweenChain>();
    pulse->Add(_attemptsLive, 0.1f).scaleXY(1.8f).backOut();
    pulse->Add(_attemptsLive, 0.5f).scaleXY(NUMBER_SCALE).expoInOut();
    pulse->Play();
}

void ScratchTopBar::HandleUpdate() {
    // Red for the second half of each 0.2: a time of 0.35 leaves 0.15 and is red, 0.45 leaves 0.05
    // and isn't.
    const bool isRed = shouldBlink && _scratchCount <= 0 && std::fmod(platform::FrameClock::Get().time(), 0.2f) >= 0.1f;
    _attemptsLive->mainLabel->SetColor(isRed ? Color{1, 0.4f, 0.4f} : _region->theme.whiteTextColor);
}
