#pragma once

#include "game/services/store/GlimFlyer.h"

class DualLabel;
class FSprite;
class PiggyGlitter;
class SimpleButton;

/// The piggy bank on a rescue trip's summary: a button to the store, with a small pig that catches flying glim.
class PiggyMiniView final : public FContainer {
public:
    PiggyMiniView();

    /// One coin has arrived; a full bank loses it. `isOffScreen` silences one whose flight was cut short.
    void AddGlim(bool isOffScreen);

    Ref<GlimFlyer> glimFlyer;

private:
    void AddButton();
    void AddPig();
    void HandleUpdate();

    Ref<SimpleButton> _openButton;
    Ref<FContainer> _body;
    Ref<FSprite> _bodySprite;
    Ref<FSprite> _corkSprite;
    Ref<PiggyGlitter> _glitter;
    Ref<DualLabel> _fullLabel;
    /// Each is 1 when a coin has just gone in, or bounced off the cork, and fades to 0.
    float _bodyGlow = 0;
    float _bodyBad = 0;
};
