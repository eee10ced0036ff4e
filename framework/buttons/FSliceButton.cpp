/*
 * Draws a button as a resizable background sprite and turns touches on it into press and release
 * signals. IsTouchableAt decides whether a touch is taken; from then on the handlers go by
 * position alone, with IsWithin testing the finger against the background's present rect.
 * SetIsTouchOver switches image and colour together, and labels are placed from the centre of the
 * same rect.
 */
#include "framework/buttons/FSliceButton.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/audio/FSoundManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVColor.h"
#include "framework/qv/QVRectExtensions.h"

namespace {

constexpr float INSET = 12;
constexpr float DISABLED_SATURATION = 0.25f;
constexpr float DISABLED_LUMINANCE = 0.6f;

// Keeps only the hue and replaces saturation and luminance, so a dark and a pale blue of one hue
// come out alike.
Color Greyed(Color color) {
    return QVColor::ColorFromHSL(QVColor::HSLFromColor(color).h, DISABLED_SATURATION, DISABLED_LUMINANCE);
}

} // namespace

FSliceButton::FSliceButton(float width, float height, std::string_view upName, std::string_view downName, Color upColor,
                           Color downColor, std::string_view soundName)
    : _soundName(soundName) {
    // The background must exist first, since SetElements and SetColors write to it.
    _bg = AddNew<FSliceSprite>(upName, width, height, INSET, INSET, INSET, INSET);
    SetElements(upName, downName);
    SetColors(upColor, downColor);
    EnableSingleTouch();
}

void FSliceButton::SetElements(std::string_view upName, std::string_view downName) {
    _upElement = Vexlo::atlasManager->GetElementWithName(upName);
    _downElement = Vexlo::atlasManager->GetElementWithName(downName);
    _bg->SetElement(_upElement);
}

void FSliceButton::SetColors(Color upColor, Color downColor) {
    _upColor = upColor;
    _downColor = downColor;
    _bg->SetColor(upColor);
}

FLabel* FSliceButton::AddLabelA(std::string_view fontName, std::string_view text, float scale, float offsetY,
                                Color color) {
    return ReplaceLabel(_labelA, AddNew<FLabel>(fontName, text), scale, offsetY, color);
}

FLabel* FSliceButton::AddLabelB(std::string_view fontName, std::string_view text, float scale, float offsetY,
                                Color color) {
    return ReplaceLabel(_labelB, AddNew<FLabel>(fontName, text), scale, offsetY, color);
}

FLabel* FSliceButton::ReplaceLabel(Ref<FLabel>& slot, FLabel* label, float scale, float offsetY, Color color) {
    // The new label is already a child by now; the old one must be removed before the slot that
    // refers to it is overwritten.
    if (slot)
        slot->RemoveFromContainer();
    slot = label;
    label->SetColor(color);
    label->SetScale(scale);
    // A centre at y 20 and an offsetY of -4 put the label at y 16.
    label->SetPosition(_bg->textureRect().center() + Vector2{0, offsetY});
    return label;
}

void FSliceButton::SetAnchorX(float anchorX) {
    _bg->SetAnchorX(anchorX);
    for (FLabel* label : {labelA(), labelB()}) {
        if (label)
            label->SetX(_bg->textureRect().center().x);
    }
}

void FSliceButton::SetAnchorY(float anchorY) {
    _bg->SetAnchorY(anchorY);
    for (FLabel* label : {labelA(), labelB()}) {
        if (label)
            label->SetY(_bg->textureRect().center().y);
    }
}

void FSliceButton::SetAnchor(float anchorX, float anchorY) {
    SetAnchorX(anchorX);
    SetAnchorY(anchorY);
}

void FSliceButton::SetIsEnabled(bool isEnabled) {
    // Setting the present state again leaves the colour alone.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        _bg->SetColor(isEnabled ? _upColor : Greyed(_upColor));
}

bool FSliceButton::IsTouchableAt(Vector2 position) const {
    // No margin here: a touch must begin on the background itself, and the slack of
    // expansionAmount applies only afterwards.
    return _isTouchable && _isEnabled && IsAncestryVisible() && IsWithin(0, position);
}

bool FSliceButton::HandleSingleTouchBegan(const FTouch& touch) {
    if (!IsTouchableAt(touch.position))
        return false;
    SetIsTouchOver(true);
    if (!_soundName.empty())
        FSoundManager::PlaySound(_soundName);
    SignalPress.Raise(this);
    return true;
}

void FSliceButton::HandleSingleTouchMoved(const FTouch& touch) {
    SetIsTouchOver(IsWithin(expansionAmount, touch.position));
}

void FSliceButton::HandleSingleTouchEnded(const FTouch& touch) {
    // The look is reset before the signal goes out, and the position at lift-off picks which one:
    // with the default amount of 3, a finger 2 units outside still counts as a release.
    SetIsTouchOver(false);
    (IsWithin(expansionAmount, touch.position) ? SignalRelease : SignalReleaseOutside).Raise(this);
}

void FSliceButton::HandleSingleTouchCanceled(const FTouch&) {
    SetIsTouchOver(false);
    SignalReleaseOutside.Raise(this);
}

void FSliceButton::SetIsTouchOver(bool isTouchOver) {
    _isTouchOver = isTouchOver;
    _bg->SetElement(isTouchOver ? _downElement : _upElement);
    _bg->SetColor(isTouchOver ? _downColor : _upColor);
}

bool FSliceButton::IsWithin(float margin, Vector2 position) const {
    // The point is taken into the background's own space, so that point, rect and margin are
    // compared in the same units.
    return CloneWithExpansion(_bg->textureRect(), margin).Contains(_bg->GlobalToLocal(position));
}
