#pragma once

#include "framework/scene/FContainer.h"

class AniFreedomLevelBar;
class AnimalData;
class AnimalToken;
class CircularParticleSystem;
class PenData;
class ScratchPage;
class SimpleButton;

/// Celebrates a rescue. The animal joins the park as the screen opens, or is freed when its pen is full, so leaving
/// the trip loses nothing. Only an animal that could also wait for a space quest is left for the player to decide on.
class RewardPopup final : public FContainer {
public:
    /// Where the page flies the animal's pieces to.
    static constexpr Vector2 FIGURE_POSITION{0, 7};

    /// The token is the piece whose figure stays on show.
    RewardPopup(ScratchPage* scratchPage, AnimalToken* mainToken);

private:
    void AddBackdrop();
    void AddTitles();
    // The three set-ups. Each makes its bar before the count changes.
    void SetUpAdd(PenData* pen);
    void SetUpRelease();
    void SetUpReleaseOrHold();

    void PopInLevelBar(FNode* levelBar, OneShot<> onShown);
    SimpleButton* AddReleaseButton(float x);
    void PopInButton(SimpleButton* button, bool didLevelUp);

    void HandleAddTap();
    void HandleDonateTap();
    void HandleSendToSpaceTap();
    void FreeAnimal();
    void Close(float delay);

    Weak<ScratchPage> _scratchPage;
    Ref<AnimalToken> _mainToken;
    AnimalData* _animal;
    Ref<CircularParticleSystem> _rewardPS;
    /// Set while the player has yet to choose between releasing and holding.
    Ref<AniFreedomLevelBar> _undecidedBar;
    int _freedomCoins = 0;
};
