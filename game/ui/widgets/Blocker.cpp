/*
 * Shows and hides pass through SetIsShown, which lets a call go on only if it changes the state,
 * so a repeat neither restarts a fade nor signals again. The completion handlers raise the
 * signals, and HandleHidden first takes the blocker off stage. Fades move the node's alpha between
 * 0 and 1, while the sprite keeps the strength of the tint.
 */
#include "game/ui/widgets/Blocker.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/core/Config.h"

Blocker::Blocker(FContainer* containerToUse, Color color, float blockAlpha)
    : FButton("Box"), _containerToUse(containerToUse) {
    sprite()->SetSize(Config::WIDTH + 2, Config::HEIGHT + 2 + 2 * Config::SAFE_Y_TOP);
    sprite()->SetColor(color);
    sprite()->SetAlpha(blockAlpha);
    SetAlpha(0);
}

void Blocker::Show(float duration) {
    if (SetIsShown(true))
        Tweens::To(this, duration).alpha(1).onComplete(this, &Blocker::HandleShown);
}

void Blocker::ShowInstantly() {
    if (!_isShown)
        SetAlpha(1);
    ActivateInstantlyWithoutShowing();
}

void Blocker::ActivateInstantlyWithoutShowing() {
    if (SetIsShown(true))
        HandleShown();
}

void Blocker::Hide(float duration) {
    if (SetIsShown(false))
        Tweens::To(this, duration).alpha(0).onComplete(this, &Blocker::HandleHidden);
}

void Blocker::HideInstantly() {
    if (SetIsShown(false))
        HandleHidden();
}

bool Blocker::SetIsShown(bool isShown) {
    if (std::exchange(_isShown, isShown) == isShown)
        return false;
    // A fade still running the other way would end in the wrong handler, for instance removing a
    // blocker that has just been shown.
    Tweens::Kill(this);
    if (isShown && _containerToUse)
        _containerToUse->AddChildAtBack(this);
    return true;
}

void Blocker::HandleHidden() {
    RemoveFromContainer();
    SignalHideComplete();
}
