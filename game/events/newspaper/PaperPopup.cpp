/*
 * Adds corner buttons to a newspaper popup and hides them while a picture is shared. The list of
 * buttons ties this together: AddCornerButton fills it, Show animates it, and the two share
 * handlers switch its visibility.
 */
#include "game/events/newspaper/PaperPopup.h"

#include "game/core/Config.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/widgets/PopIn.h"

void PaperPopup::Show(float delay) {
    Popup::Show(delay);
    for (SimpleButton* button : _cornerButtons)
        PopIn(button, 0.3f, delay + 0.1f);
}

SimpleButton* PaperPopup::AddCornerButton(std::string_view title, const SimpleButtonColor& color, Corner corner) {
    const float right = Config::HALF_WIDTH - 26;
    // Taking away y() cancels the popup's own offset, so the button stands 13 above the screen's
    // bottom edge wherever the popup is.
    const Vector2 position{corner == Corner::Right ? right : -right, 13 - Config::HALF_HEIGHT - y()};
    return _cornerButtons.emplace_back(AddButton(title, {50, 24}, color, position));
}

void PaperPopup::AddShareButton() {
    if (!SharingManager::SharingEnabled)
        return;
    SimpleButton* share = AddCornerButton("Share", SimpleButtonColor::Pink, Corner::Right);
    share->shouldDoTapEffect = false;
    share->GuardByProtectedMode();
    share->SignalTap.Connect(this, &PaperPopup::HandleShare);
}

void PaperPopup::HandleShare() {
    for (SimpleButton* button : _cornerButtons)
        button->SetIsVisible(false);
    // The buttons come back only through this callback, so each override of Share has to pass it
    // on.
    Share({this, &PaperPopup::HandleShareComplete});
}

void PaperPopup::HandleShareComplete() {
    for (SimpleButton* button : _cornerButtons)
        button->SetIsVisible(true);
}
