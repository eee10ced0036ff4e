#pragma once

#include "framework/core/Signal.h"
#include "game/core/style/KJFonts.h"
#include "game/core/style/SimpleButtonColor.h"
#include "game/ui/widgets/DualLabel.h"

class EffectManager;
class FSliceButton;
class FSliceSprite;

/// When a button fires: as the finger comes down, or as it lifts inside.
enum class TapOn { Press, Release };

/// The game's button: a skin, a title, and a flash and a click when it is tapped.
class SimpleButton : public FContainer {
public:
    SimpleButton(std::string_view title, float width, float height, const SimpleButtonColor& color, TapOn tapOn,
                 std::string_view fontName = KJFonts::MEDIUM_BOLD);

    /// Adds a second line, and moves the title and that line up by the two offsets.
    DualLabel* AddSubLabel(DualLabel* label, float mainOffsetY, float subOffsetY);
    /// From now on the button is enabled while the check holds. It is asked every frame.
    void SetEnableCheck(Callback<bool()> check) { _enableCheck = std::move(check); }
    /// For whatever leads to money, ads, links, sharing or the network: in protected mode the button is disabled, and
    /// a tap on it says why.
    void GuardByProtectedMode();
    void DoTap();

    const SimpleButtonColor& color() const { return _color; }
    void SetColor(const SimpleButtonColor& color);
    bool isEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);
    bool shouldBlink() const { return _shouldBlink; }
    void SetShouldBlink(bool shouldBlink);
    float width() const;
    float height() const;
    /// Resizing leaves the title where it is.
    void SetWidth(float width);
    void SetHeight(float height);

    const Ref<FSliceButton> button;
    const Ref<DualLabel> mainLabel;
    Ref<DualLabel> subLabel;

    Signal<SimpleButton*> SignalTap;
    /// Raised in place of `SignalTap` while the button is disabled, if `canTapWhileDisabled`.
    Signal<SimpleButton*> SignalDisabledTap;

    /// The layer that shows the flash.
    EffectManager* effectManager;
    bool canTapWhileDisabled = false;
    /// Marks the chosen one of several options.
    bool shouldAppearSelected = false;
    /// Whether a tap flashes and clicks.
    bool shouldDoTapEffect = true;

private:
    void HandleUpdate();
    void UpdateEnabled();
    bool ShouldHighlight() const;

    SimpleButtonColor _color;
    TapOn _tapOn;
    Ref<FSliceSprite> _overHighlight;
    Callback<bool()> _enableCheck;
    bool _isEnabled = true;
    bool _shouldBlink = false;
};
