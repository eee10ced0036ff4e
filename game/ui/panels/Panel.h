#pragma once

#include "framework/input/FTouch.h"
#include "framework/qv/QVScroller.h"
#include "framework/scene/FContainer.h"
#include "game/ui/panels/PanelType.h"

#include <optional>
#include <string>

class FSliceButton;
class FTouchSlot;

/// A sheet that slides up from behind the navigation bar. Its origin is the middle of its top edge.
/// A kind's constructor calls `Setup`, or sets its size and draws its own background.
class Panel : public FContainer, public FWheelableInterface {
public:
    explicit Panel(PanelType panelType);

    virtual void Setup(float sheetWidth, float sheetHeight);
    /// Called as the panel starts to close. The base stops its scrolling and disconnects its buttons.
    virtual void Disable();
    /// Scrolls; `EnableScrolling` has it called every frame.
    virtual void HandleUpdate();
    virtual void DoShare() {}
    virtual void HandleCloseTapped();

    /// Lets a finger, or the mouse wheel, lift the content by that much. Call it after the content is built.
    void EnableScrolling(float scrollAmount);

    /// Takes a turn wherever a finger would drag the content.
    bool HandleWheel(const FWheel& wheel) override;

    const PanelType panelType;
    /// Everything that scrolls: the sheet and the content.
    const Ref<FContainer> innerContainer;
    const Ref<FContainer> contentContainer;
    float width = 0;
    float height = 0;
    /// Hangs below the panel, so that no edge shows when it overshoots or scrolls.
    float extraHeight = 100;
    std::string panelBGElementName = "UI/PanelBG";
    /// Rises to its full height; any other panel stops below the top safe inset.
    bool isShortPanel = false;
    /// Puts SHARE in the navigation bar.
    bool shouldShowShare = false;
    /// Set by a view with a drag of its own, which then cancels the panel's.
    bool isOtherThingDragging = false;

protected:
    /// In place of `Setup`: covers all that lies above the navigation bar, with a sheet whose sides do not show.
    void SetupFullWidth(const std::string& elementName);
    /// A darker frame across the sheet, hanging from `top`.
    void AddBorderBox(float top, float boxHeight);

    Ref<FSliceButton> _bg;

private:
    void FollowFinger(FTouchSlot& slot);
    /// Whether a finger that this touchable took there may drag the content.
    bool CanStartDrag(const FCapturedTouchableInterface* touchable, Vector2 position) const;

    /// Present while the panel can scroll.
    std::optional<QVScroller> _scroller;
    /// In front of all content: a touch that is claimed above it is not the panel's.
    Ref<FNode> _topNode;
    float _startTouchY = 0;
    bool _isPotentialDrag = false;
};
