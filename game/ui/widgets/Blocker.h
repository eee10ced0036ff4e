#pragma once

#include "framework/buttons/FButton.h"

/// A tint over the whole screen that catches every touch. It is in its container only while it is needed.
/// A fade that is interrupted by the opposite one never reports its completion.
class Blocker final : public FButton {
public:
    static constexpr Color DARK{0.05f, 0.05f, 0.1f};
    /// The strength of the dimming behind popups and panels.
    static constexpr float DIMMING = 0.85f;
    static constexpr float FADE_DURATION = 0.2f;

    Blocker(FContainer* containerToUse, float blockAlpha) : Blocker(containerToUse, DARK, blockAlpha) {}
    Blocker(FContainer* containerToUse, Color color, float blockAlpha);

    void Show(float duration = FADE_DURATION);
    void ShowInstantly();
    /// Catches touches, and stays as transparent as it is.
    void ActivateInstantlyWithoutShowing();
    void Hide() { Hide(hideDuration); }
    void Hide(float duration);
    void HideInstantly();

    /// From the start of a show to the start of a hide.
    bool isShown() const { return _isShown; }

    Callback<> SignalShowComplete;
    Callback<> SignalHideComplete;
    float hideDuration = FADE_DURATION;

private:
    /// Tells whether that was a change.
    bool SetIsShown(bool isShown);
    void HandleShown() { SignalShowComplete(); }
    void HandleHidden();

    Weak<FContainer> _containerToUse;
    bool _isShown = false;
};
