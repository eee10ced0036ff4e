#pragma once

#include "framework/core/Signal.h"
#include "framework/input/FTouch.h"
#include "framework/scene/FContainer.h"
#include "framework/sprites/FSprite.h"
#include "framework/text/FLabel.h"

#include <optional>

/// A button of one sprite that switches between an up, a down and optionally a hover image.
class FButton : public FContainer, public FSingleTouchableInterface {
public:
    explicit FButton(std::string_view upName) : FButton(upName, upName) {}
    FButton(std::string_view upName, std::string_view downName, std::string_view clickSoundName = "")
        : FButton(upName, downName, "", clickSoundName) {}
    /// An empty name means no hover image, or no sound.
    FButton(std::string_view upName, std::string_view downName, std::string_view overName,
            std::string_view clickSoundName);

    /// Without a hover image the present one stays.
    void SetElements(std::string_view upName, std::string_view downName, std::string_view overName = "");
    void SetElements(FAtlasElement* up, FAtlasElement* down, FAtlasElement* over = nullptr);
    /// Until this is called, the button leaves its sprite's colour alone.
    void SetColors(Color up, Color down, Color over = Color::white);

    /// Centres a label on the sprite, in place of any earlier one.
    FLabel* AddLabel(std::string_view fontName, std::string_view text, Color color);
    FLabel* AddLabel(std::string_view fontName, std::string_view text, FTextParams textParams, Color color);

    float anchorX() const { return _sprite->anchorX(); }
    float anchorY() const { return _sprite->anchorY(); }
    Vector2 GetAnchor() const { return _sprite->GetAnchor(); }
    void SetAnchorX(float anchorX);
    void SetAnchorY(float anchorY);
    void SetAnchor(float anchorX, float anchorY);
    void SetAnchor(Vector2 anchor) { SetAnchor(anchor.x, anchor.y); }

    /// Where a press must begin. Until it is set, it is measured from the sprite at each touch.
    const Rect& hitRect() const { return _hitRect; }
    void SetHitRect(Rect hitRect);
    /// What `hitRect` would be for a touch that began now.
    Rect MeasureHitRect() const;

    /// A disabled button swallows the touches that begin on it.
    bool isEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);

    /// Whether a finger is holding the button down.
    bool isTouchOver() const { return _isTouchOver; }
    FSprite* sprite() const { return _sprite; }
    FLabel* label() const { return _label; }

    bool IsTouchableAt(Vector2 position) const override;
    bool HandleSingleTouchBegan(const FTouch& touch) override;
    void HandleSingleTouchMoved(const FTouch& touch) override;
    void HandleSingleTouchEnded(const FTouch& touch) override;
    void HandleSingleTouchCanceled(const FTouch& touch) override;

    Signal<FButton*> SignalPress;
    Signal<FButton*> SignalRelease;
    /// Also raised when the touch is taken away.
    Signal<FButton*> SignalReleaseOutside;
    /// How far a finger may stray without losing the press.
    float expansionAmount = 10;

protected:
    virtual void UpdateEnabled() {}
    virtual void UpdateOverState();

private:
    struct Look {
        FAtlasElement* element = nullptr;
        std::optional<Color> color;
    };

    void Show(const Look& look);
    void SetIsTouchOver(bool isTouchOver);
    bool IsWithinReach(const FTouch& touch) const;
    Vector2 SpriteCenter() const;

    Look _up, _down, _over;
    Ref<FSprite> _sprite;
    Ref<FLabel> _label;
    std::string _clickSoundName;
    Rect _hitRect;
    bool _shouldUseCustomHitRect = false;
    bool _supportsOver;
    bool _isEnabled = true;
    bool _isTouchOver = false;
    /// The touch in hand began as a press.
    bool _wasPressed = false;
};
