/*
 * Follows a touch from press to release and swaps the sprite's look to match. A touch that begins
 * inside the hit rect of an enabled button sets _wasPressed, without which the later touch
 * handlers do nothing; _isTouchOver then follows the finger and picks the down or up look.
 * _hitRect is measured when the touch begins and reused by the later handlers. With a hover image,
 * an update listener chooses between hover and up while the button isn't held.
 */
#include "framework/buttons/FButton.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/audio/FSoundManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRectExtensions.h"

FButton::FButton(std::string_view upName, std::string_view downName, std::string_view overName,
                 std::string_view clickSoundName)
    : _clickSoundName(clickSoundName), _supportsOver(!overName.empty()) {
    _sprite = AddNew<FSprite>(upName);
    // Gives the hover check a rect to test against before the first touch has measured one.
    _hitRect = _sprite->textureRect();
    SetElements(upName, downName, overName);
    EnableSingleTouch();
    if (_supportsOver)
        ListenForUpdate({this, &FButton::UpdateOverState});
}

void FButton::SetElements(std::string_view upName, std::string_view downName, std::string_view overName) {
    const FAtlasManager& atlases = *Vexlo::atlasManager;
    SetElements(atlases.GetElementWithName(upName), atlases.GetElementWithName(downName),
                overName.empty() ? nullptr : atlases.GetElementWithName(overName));
}

void FButton::SetElements(FAtlasElement* up, FAtlasElement* down, FAtlasElement* over) {
    _up.element = up;
    _down.element = down;
    if (over)
        _over.element = over;
    _sprite->SetElement(_isTouchOver ? down : up);
}

void FButton::SetColors(Color up, Color down, Color over) {
    _up.color = up;
    _down.color = down;
    _over.color = over;
    _sprite->SetColor(_isTouchOver ? down : up);
}

FLabel* FButton::AddLabel(std::string_view fontName, std::string_view text, Color color) {
    return AddLabel(fontName, text, {}, color);
}

FLabel* FButton::AddLabel(std::string_view fontName, std::string_view text, FTextParams textParams, Color color) {
    if (_label)
        _label->RemoveFromContainer();
    _label = AddNew<FLabel>(fontName, text, textParams);
    _label->SetColor(color);
    _label->SetPosition(SpriteCenter());
    return _label;
}

void FButton::SetAnchorX(float anchorX) {
    _sprite->SetAnchorX(anchorX);
    if (_label)
        _label->SetX(SpriteCenter().x);
}

void FButton::SetAnchorY(float anchorY) {
    _sprite->SetAnchorY(anchorY);
    if (_label)
        _label->SetY(SpriteCenter().y);
}

void FButton::SetAnchor(float anchorX, float anchorY) {
    SetAnchorX(anchorX);
    SetAnchorY(anchorY);
}

// The sprite's own scale is applied to its texture rect here, whereas a custom rect is used as
// given.
Rect FButton::MeasureHitRect() const {
    return _shouldUseCustomHitRect ? _hitRect
                                   : CloneAndScale(_sprite->textureRect(), _sprite->scaleX(), _sprite->scaleY());
}

void FButton::SetHitRect(Rect hitRect) {
    _hitRect = hitRect;
    _shouldUseCustomHitRect = true;
}

void FButton::SetIsEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        UpdateEnabled();
}

bool FButton::IsTouchableAt(Vector2 position) const {
    return IsAncestryVisible() && MeasureHitRect().Contains(GlobalToLocal(position));
}

bool FButton::HandleSingleTouchBegan(const FTouch& touch) {
    _isTouchOver = _wasPressed = false;
    if (!IsAncestryVisible())
        return false;
    // Measured before the down look is shown, so a down image of another size doesn't change the
    // area for this touch.
    _hitRect = MeasureHitRect();
    if (!_hitRect.Contains(GetLocalTouchPosition(touch)))
        return false;

    // A disabled button skips this but still returns true, and with _wasPressed false the rest of
    // the touch has no effect.
    if (_isEnabled) {
        _wasPressed = true;
        SetIsTouchOver(true);
        if (!_clickSoundName.empty())
            FSoundManager::PlaySound(_clickSoundName);
        SignalPress.Raise(this);
    }
    return true;
}

void FButton::HandleSingleTouchMoved(const FTouch& touch) {
    if (_wasPressed)
        SetIsTouchOver(IsWithinReach(touch));
}

void FButton::HandleSingleTouchEnded(const FTouch& touch) {
    if (!_wasPressed)
        return;
    // The up look is back before a signal is raised, so handlers find isTouchOver false.
    SetIsTouchOver(false);
    if (!IsWithinReach(touch)) {
        SignalReleaseOutside.Raise(this);
        return;
    }
    SignalRelease.Raise(this);
    // A release handler may have taken the button off the stage. If it is still there, the hover
    // look appears now rather than at the next update.
    if (_supportsOver && isOnStage() && _hitRect.Contains(GetLocalTouchPosition(touch)))
        Show(_over);
}

void FButton::HandleSingleTouchCanceled(const FTouch&) {
    if (!_wasPressed)
        return;
    SetIsTouchOver(false);
    SignalReleaseOutside.Raise(this);
}

void FButton::UpdateOverState() {
    if (!_isTouchOver)
        Show(_hitRect.Contains(GetLocalMousePosition()) ? _over : _up);
}

void FButton::Show(const Look& look) {
    _sprite->SetElement(look.element);
    if (look.color)
        _sprite->SetColor(*look.color);
}

void FButton::SetIsTouchOver(bool isTouchOver) {
    _isTouchOver = isTouchOver;
    Show(isTouchOver ? _down : _up);
}

bool FButton::IsWithinReach(const FTouch& touch) const {
    // With the default amount of 10, a finger 8 units outside the hit rect still holds the button,
    // and one 12 units outside doesn't.
    return CloneWithExpansion(_hitRect, expansionAmount).Contains(GetLocalTouchPosition(touch));
}

Vector2 FButton::SpriteCenter() const {
    // The way from the anchor point to the middle: at width 100, anchor 0 gives 50, 0.5 gives 0
    // and 1 gives -50.
    return {(0.5f - anchorX()) * _sprite->width(), (0.5f - anchorY()) * _sprite->height()};
}
