#pragma once

#include "framework/core/Signal.h"
#include "framework/input/FTouch.h"
#include "framework/scene/FContainer.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"

/// A button of any size on a nine-slice background, with up to two labels.
class FSliceButton : public FContainer, public FSingleTouchableInterface {
public:
    /// An empty sound name means no sound.
    FSliceButton(float width, float height, std::string_view upName, std::string_view downName, Color upColor,
                 Color downColor, std::string_view soundName = "");
    FSliceButton(float width, float height, std::string_view upName, std::string_view downName, Color color,
                 std::string_view soundName = "")
        : FSliceButton(width, height, upName, downName, color, color, soundName) {}
    FSliceButton(float width, float height, std::string_view upName, std::string_view downName,
                 std::string_view soundName = "")
        : FSliceButton(width, height, upName, downName, Color::white, soundName) {}

    /// These two show the up look at once, also on a pressed or disabled button.
    void SetElements(std::string_view upName, std::string_view downName);
    void SetColors(Color upColor, Color downColor);

    /// Centres a label on the background, in place of any earlier one of that letter.
    FLabel* AddLabelA(std::string_view fontName, std::string_view text, float scale, float offsetY, Color color);
    FLabel* AddLabelB(std::string_view fontName, std::string_view text, float scale, float offsetY, Color color);

    float anchorX() const { return _bg->anchorX(); }
    float anchorY() const { return _bg->anchorY(); }
    void SetAnchorX(float anchorX);
    /// Centres the labels again, without the offsets they were added with.
    void SetAnchorY(float anchorY);
    void SetAnchor(float anchorX, float anchorY);

    float width() const { return _bg->width(); }
    float height() const { return _bg->height(); }
    void SetWidth(float width) { _bg->SetWidth(width); }
    void SetHeight(float height) { _bg->SetHeight(height); }

    /// A disabled button is greyed and lets new touches through.
    bool isEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);
    /// An untouchable button lets new touches through but keeps its look.
    bool isTouchable() const { return _isTouchable; }
    void SetIsTouchable(bool isTouchable) { _isTouchable = isTouchable; }

    /// Whether a finger is holding the button down.
    bool isTouchOver() const { return _isTouchOver; }
    FSliceSprite* sprite() const { return _bg; }
    FLabel* labelA() const { return _labelA; }
    FLabel* labelB() const { return _labelB; }

    bool IsTouchableAt(Vector2 position) const override;
    bool HandleSingleTouchBegan(const FTouch& touch) override;
    void HandleSingleTouchMoved(const FTouch& touch) override;
    void HandleSingleTouchEnded(const FTouch& touch) override;
    void HandleSingleTouchCanceled(const FTouch& touch) override;

    Signal<FSliceButton*> SignalPress;
    Signal<FSliceButton*> SignalRelease;
    /// Also raised when the touch is taken away.
    Signal<FSliceButton*> SignalReleaseOutside;
    /// How far a finger may stray without losing the press.
    float expansionAmount = 3;

private:
    FLabel* ReplaceLabel(Ref<FLabel>& slot, FLabel* label, float scale, float offsetY, Color color);
    void SetIsTouchOver(bool isTouchOver);
    bool IsWithin(float margin, Vector2 position) const;

    FAtlasElement* _upElement = nullptr;
    FAtlasElement* _downElement = nullptr;
    Color _upColor;
    Color _downColor;
    Ref<FSliceSprite> _bg;
    Ref<FLabel> _labelA;
    Ref<FLabel> _labelB;
    std::string _soundName;
    bool _isEnabled = true;
    bool _isTouchable = true;
    bool _isTouchOver = false;
};
