/*
 * Stacks a background, an optional token and a cover button, and passes taps on to the handler it
 * was given. Uncovering drops the cover and slips the token in; a blinking highlight can then
 * become the thing to tap. The state queries read the cover and highlight pointers, so both are
 * cleared at once, even if a fade still runs.
 */
#include "game/rescue/board/Chip.h"

#include "framework/buttons/FButton.h"
#include "game/app/Core.h"
#include "game/rescue/RegionSkin.h"
#include "game/rescue/board/Tokens.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"
#include "platform/FrameClock.h"

namespace {

/// A frame that blinks, out of step with the others.
class ChipHighlight final : public FButton {
public:
    ChipHighlight() : FButton("Explore/ChipHighlight") { ListenForUpdate({this, &ChipHighlight::HandleUpdate}); }

private:
    void HandleUpdate() {
        // Gold for the first half of a 0.3 second cycle: time 10 with offset 0.25 leaves 0.05,
        // which is gold.
        const bool isGolden = std::fmod(platform::FrameClock::Get().time() + _timeOffset, 0.3f) < 0.15f;
        sprite()->SetColor(isGolden ? Color{0.95f, 0.85f, 0.55f} : Color::white);
    }

    float _timeOffset = QVRandom::Float();
};

} // namespace

Chip::Chip(const RegionData* region, Callback<void(Chip*)> onTap) : _region(region), _onTap(std::move(onTap)) {
    Place<FSprite>(this, BG_OFFSET, RegionSkin(region, "ChipBG"));
    _frontButton = AddNew<FButton>(RegionSkin(region, "ChipFront"), RegionSkin(region, "ChipFrontHighlight"));
    _frontButton->SignalRelease.Connect(this, &Chip::HandleTap);
}

void Chip::Decorate() {
    constexpr Vector2 MIDDLE_OF_FACE{-0.5f, 2};
    _doesHaveCollidable = true;
    Place<FSprite>(_frontButton, MIDDLE_OF_FACE, QVRandom::GetRandomItem(_region->theme.collidables).spritePath);
}

void Chip::Uncover() {
    if (token) {
        token->ShowOnChip(this);
        // Index 1 lies above the background, which is child 0, and below the cover.
        AddChildAtIndex(token, 1);
        PopIn(token, 0.3f);
    }
    RemoveChild(_frontButton);
    _frontButton = nullptr;

    EffectManager* effects = Core::sectionEffectManager;
    effects->ShowParticleBurst(effects->OtherToLocal(this, {}), 10, RegionSkin(_region, "ChipFrontHighlight"),
                               std::array{Color::white});
}

void Chip::SetCanBeCollected(bool isCollectable) {
    // Without this, a repeated true would stack a second highlight, and a repeated false would
    // reach through a null one.
    if (isCollectable == canBeCollected())
        return;
    if (isCollectable) {
        _highlight = Place<ChipHighlight>(this, BG_OFFSET);
        _highlight->SignalPress.Connect(this, &Chip::HandleTap);
        FadeIn(_highlight, 0.3f, 0, 0.95f);
    } else {
        // The frame stays on the screen for the 0.2 seconds of its fade, and a press on it must no
        // longer count.
        _highlight->SignalPress.DisconnectAll();
        Tweens::To(_highlight, 0.2f).alpha(0).removeWhenComplete();
        _highlight = nullptr;
    }
}
