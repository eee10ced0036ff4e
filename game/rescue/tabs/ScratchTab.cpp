/*
 * Builds the sign and slides it in and out from behind the top bar. The tab itself stays put and
 * only the inner container moves, so whoever owns the tab is free to set its x. `Show` and `Close`
 * flip one flag, which makes a repeated call harmless. Subclasses fill the container and say what
 * a press does.
 */
#include "game/rescue/tabs/ScratchTab.h"

#include "framework/buttons/FButton.h"
#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/style/KJFonts.h"
#include "game/rescue/RegionSkin.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr float HIDDEN_Y = 25;
/// Low enough for the tallest animal to clear the top bar.
constexpr float SHOWN_Y = -Config::SCRATCH_TAB_HEIGHT - 10;
/// The part of the background that the top bar leaves in view.
constexpr Vector2 FACE_SIZE{Config::SCRATCH_TAB_WIDTH - 2, 52};
// The face is 52 high and starts 2 above the background's bottom edge, so its center is at 28.
constexpr Vector2 FACE_CENTER{0, FACE_SIZE.y / 2 + 2};

} // namespace

ScratchTab::ScratchTab(const RegionData* region, int numDots, std::string_view title, Color titleColor, Color pipColor)
    : _innerContainer(Place<FContainer>(this, {0, HIDDEN_Y + Config::SAFE_Y_TOP})) {
    _background = _innerContainer->AddNew<FButton>(RegionSkin(region, "TabBG"));
    _background->SetAnchor(0.5f, 0);
    _background->SignalPress.Connect(this, [this] {
        DoTapEffect();
        HandlePress();
    });
    _titleLabel = Place<DualLabel>(_innerContainer, {0.5f, TITLE_Y}, KJFonts::SMALL_NARROW, title, titleColor,
                                   KJColors::TEXT_SHADOW_LIGHT);
    AddDots(numDots, pipColor);
}

void ScratchTab::AddDots(int numDots, Color pipColor) {
    constexpr int SPACING = 8;
    for (int i = 0; i < numDots; i++) {
        // Centers the row: 4 dots stand at -12, -4, 4 and 12, and a single one at 0.
        const Vector2 position{static_cast<float>(SPACING * i - SPACING * (numDots - 1) / 2), 6};
        Place<FSprite>(_innerContainer, position, "Explore/TabDotBG");
        FSprite* pip = _pips.emplace_back(Place<FSprite>(_innerContainer, position, "Explore/TabDotPip"));
        pip->SetColor(pipColor);
        // The pip is there from the start but has no size until `LightDots` pops it in.
        pip->SetScale(0);
    }
}

void ScratchTab::Show(float delay) {
    if (!std::exchange(_isShowing, true))
        Tweens::To(_innerContainer, 0.5f).y(SHOWN_Y).backOut().delay(delay);
}

void ScratchTab::Close(float delay, OneShot<> onClosed) {
    if (!std::exchange(_isShowing, false))
        return;
    // A `Show` that is still waiting or sliding would otherwise pull against this tween.
    Tweens::Kill(_innerContainer);
    Tweens::To(_innerContainer, 0.5f).y(HIDDEN_Y).backIn().delay(delay).onComplete(std::move(onClosed));
}

void ScratchTab::LightDots(int count) {
    // With 1 dot lit, a count of 3 pops in pips 1 and 2, and a count of 1 or less does nothing.
    // The count must not exceed the number of dots, or `at` throws.
    for (; _liveDotCount < count; _liveDotCount++)
        PopIn(_pips.at(_liveDotCount), 0.3f);
}

void ScratchTab::DoTapEffect() {
    Core::sectionEffectManager->ShowButtonHighlight(_innerContainer, FACE_CENTER, FACE_SIZE.x, FACE_SIZE.y,
                                                    Color::white);
}

void ScratchTab::Glint() {
    constexpr float INSET = 6;
    auto* glint = Place<FSliceSprite>(_innerContainer, FACE_CENTER, "UI/ButtonHighlight", FACE_SIZE.x, FACE_SIZE.y,
                                      INSET, INSET, INSET, INSET);
    glint->SetColor({1, 1, 0.95f});
    FadeIn(glint, 0.05f, 0, 0.3f).onComplete(glint, [glint] { Tweens::To(glint, 0.4f).alpha(0).removeWhenComplete(); });
}
