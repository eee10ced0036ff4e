/*
 * Builds a popup's sheet and content and plays its entrance and pop-out, at the times its layer
 * decides. `Setup` comes first, since later layout is measured from the `width` and `height` it
 * sets. Content goes into `contentContainer`, which scales separately from the sheet. When the
 * pop-out ends, the popup takes itself off the stage.
 */
#include "game/ui/popups/Popup.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/DisconnectButtons.h"
#include "game/ui/widgets/Placing.h"

Popup::Popup() : contentContainer(AddNew<FContainer>()) {}

void Popup::Setup(float sheetWidth, float sheetHeight) {
    width = sheetWidth;
    height = std::min(sheetHeight, Config::POPUP_HEIGHT);
    // Centres the sheet in the area above the navigation bar, which is half the bar's height above
    // the middle of the screen.
    SetY(Config::HALF_HEIGHT - (Config::HEIGHT - Config::NAVBAR_HEIGHT) / 2);
    RemoveChild(bg);
    AddChildAtBack(bg = Make<FSliceButton>(sheetWidth, sheetHeight, popupBGElementName, popupBGElementName));
}

void Popup::Show(float delay) {
    // Set at once and not after the delay, so a popup that waits its turn is on stage but unseen.
    SetAlpha(0);
    SetScale(0.8f);
    contentContainer->SetScale(0.9f);
    Tweens::To(this, 0.1f).alpha(1).delay(delay);
    Tweens::To(this, 0.3f).scaleXY(1).backOut().delay(delay);
    Tweens::To(contentContainer, 0.38f).scaleXY(1).backOut().delay(delay);
}

void Popup::Close() {
    Tweens::To(this, 0.15f).scaleXY(0.1f).alpha(0).onComplete(this, &Popup::OnCloseComplete);
}

void Popup::OnCloseComplete() {
    RemoveFromContainer();
}

void Popup::Disable() {
    DisconnectButtons(this);
}

void Popup::Dismiss() {
    // A popup that was never handed to a layer has nothing to leave. Comparing addresses spares
    // others of the same kind.
    if (manager)
        manager->DismissWhere([this](const Popup& popup) { return &popup == this; });
}

// Call it before the popup opens: the layer reads these flags when it arranges its labels, not
// when they change.
Popup* Popup::SetNeedsLabels(bool needsCoins, bool needsGlim) {
    needsCoinsLabel = needsCoins;
    needsGlimLabel = needsGlim;
    return this;
}

FSliceSprite* Popup::AddBorderBox(float x, float y, float boxWidth, float boxHeight) {
    return Place<PopupBorderBox>(contentContainer, {x, y}, boxWidth, boxHeight);
}

DualLabel* Popup::AddText(std::string_view fontName, std::string_view text, Vector2 position) {
    return Place<DualLabel>(contentContainer, position, fontName, text, KJColors::POPUP_BROWN,
                            KJColors::POPUP_BROWN_SHADOW);
}

DualLabel* Popup::AddTitle(std::string_view title) {
    return AddText(KJFonts::MEDIUM_BOLD, title, {0, height / 2 - 14});
}

SimpleButton* Popup::AddButton(std::string_view title, Vector2 size, const SimpleButtonColor& color, Vector2 position) {
    auto* button = Place<SimpleButton>(contentContainer, position, title, size.x, size.y, color, TapOn::Release);
    button->effectManager = Core::popupEffectManager;
    return button;
}
