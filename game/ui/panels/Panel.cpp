/*
 * Gives panels their sheet, their closing behaviour and their scrolling. The background and
 * contentContainer both sit in innerContainer, which is the node that scrolls, while the panel's
 * own y is left to PanelManager. After EnableScrolling, HandleUpdate runs every frame: it passes
 * the first touch to FollowFinger, which feeds the scroller, and then copies the scroller's
 * position to innerContainer. Disable drops the scroller, and with it all scrolling.
 */
#include "game/ui/panels/Panel.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/math/Rect.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/widgets/DisconnectButtons.h"
#include "game/ui/widgets/Placing.h"

// Members are initialised in the order of their declaration, so innerContainer has to stay
// declared ahead of contentContainer, which is made inside it.
Panel::Panel(PanelType panelType)
    : panelType(panelType),
      innerContainer(AddNew<FContainer>()),
      contentContainer(innerContainer->AddNew<FContainer>()) {}

void Panel::Setup(float sheetWidth, float sheetHeight) {
    width = sheetWidth;
    height = sheetHeight;
    // Setup may run again with another size or background, so the old sheet goes first. On the
    // first run _bg is still null.
    innerContainer->RemoveChild(_bg);
    _bg = Make<FSliceButton>(width, extraHeight + height, panelBGElementName, panelBGElementName);
    _bg->SetAnchorY(1);
    innerContainer->AddChildAtBack(_bg);
}

void Panel::SetupFullWidth(const std::string& elementName) {
    panelBGElementName = elementName;
    Setup(Config::WIDTH, Config::SECTION_HEIGHT);
    // Five units wider on either side. The width field keeps the screen's width, which
    // CanStartDrag uses.
    _bg->SetWidth(width + 10);
    _bg->SetPosition(0.25f, 0.33f);
}

void Panel::Disable() {
    // Without a scroller HandleUpdate no longer sets innerContainer's y, which PanelManager then
    // tweens back to 0.
    _scroller.reset();
    DisconnectButtons(this);
}

void Panel::HandleCloseTapped() {
    Core::panelManager->CloseOpenPanels();
}

void Panel::AddBorderBox(float top, float boxHeight) {
    Place<PopupBorderBox>(contentContainer, {0, top}, Config::PANEL_WIDTH - 20, boxHeight)->SetAnchorY(1);
}

void Panel::EnableScrolling(float scrollAmount) {
    if (scrollAmount <= 0 || _scroller)
        return;
    // Positions run from 0 down to the negative limit, and HandleUpdate negates them: -50 lifts
    // the content by 50. The inset is added because PanelManager stops a panel that is not short
    // lower by that much.
    _scroller.emplace(-(Config::SAFE_Y_TOP + scrollAmount), 0.0f);
    _topNode = AddNew<FNode>();
    ListenForUpdate({this, &Panel::HandleUpdate});
    EnableWheel();
}

bool Panel::HandleWheel(const FWheel& wheel) {
    // About a section's row of buttons a notch.
    constexpr float NOTCH = 36;
    // The scroller is tested first because CanStartDrag reads _topNode, which is null until
    // EnableScrolling has run.
    if (!_scroller || !CanStartDrag(wheel.touchable, GlobalToLocal(wheel.position)))
        return false;
    _scroller->GlideBy(wheel.notches.y * NOTCH);
    return true;
}

void Panel::HandleUpdate() {
    if (FTouchSlot& slot = *Vexlo::touchManager->GetTouchSlot(0); _scroller && slot.doesHaveTouch)
        FollowFinger(slot);
    if (_scroller) {
        _scroller->Update();
        innerContainer->SetY(-_scroller->GetPos());
    }
}

void Panel::FollowFinger(FTouchSlot& slot) {
    constexpr float DRAG_THRESHOLD = 5;
    const Vector2 position = GetLocalTouchPosition(slot.touch);
    if (slot.didJustBegin) {
        _isPotentialDrag = CanStartDrag(slot.touchable(), position);
        _startTouchY = position.y;
    } else if (!_isPotentialDrag) {
        return;
    } else if (isOtherThingDragging || slot.didJustCancel) {
        _scroller->CancelDrag();
        _isPotentialDrag = false;
    } else if (slot.didJustEnd) {
        _scroller->EndDrag(position.y);
        // Up to 5 units of movement still count as a tap. Down at 40 and now at 46 is a drag, and
        // it begins from 40, where the finger came down.
        _isPotentialDrag = false;
    } else if (slot.didJustMove && (_scroller->isDragging() || std::abs(position.y - _startTouchY) > DRAG_THRESHOLD)) {
        _scroller->BeginDrag(_startTouchY);
        _scroller->UpdateDrag(position.y);
        slot.Cancel(); // The button under the finger must not fire.
    }
}

bool Panel::CanStartDrag(const FCapturedTouchableInterface* touchable, Vector2 position) const {
    // The position is in the panel's own space, so the area does not move with the scrolled
    // content. It leaves out extraHeight.
    return touchable && touchable->touchPriority() < _topNode->depth() &&
           Rect{-width / 2, -height, width, height}.Contains(position);
}
