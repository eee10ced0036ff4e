/*
 * Downloads the news file, chooses one item from it and posts a card if the player has not opened
 * that version yet. Tapping the card stores the version in the settings, which stops later checks
 * from posting it again, and then shows the message in a popup. The popup takes its height from
 * its text, and text that is still too large is scaled down.
 */
#include "game/services/feeds/KJNews.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/SettingsData.h"
#include "game/events/cards/CardManager.h"
#include "game/services/web/ReplyBytes.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/desktop/UrlOpener.h"

namespace {

constexpr float HEIGHT_WITHOUT_TEXT = 12 + 12 + 54;

void HandleNewsFile(std::string_view text) {
    const auto item = NewsItem::Choose(text, Core::dataVersion);
    // The comparison is strict: with 7 stored, item 7 is passed over and item 8 gets a card.
    if (item && item->version > Core::settingsData->newsVersion)
        Core::cardManager->AddCard(Make<KJNewsCard>(*item), true);
}

void OpenLink(const std::string& link) {
    // The card may have been posted before protected mode was turned on.
    if (Core::settingsData->toddlerModeOn)
        KJUtils::ShowDisabledForToddler();
    else
        platform::UrlOpener::Open(link);
}

float SheetHeight(std::string_view title, std::string_view message) {
    // These two labels exist only to be measured, because the AlertPopup constructor needs the
    // height before the popup has labels of its own.
    const float textHeight = Make<DualLabel>(KJFonts::MEDIUM_BOLD, title)->textHeight() +
                             Make<DualLabel>(KJFonts::MEDIUM, message)->textHeight();
    return std::min(textHeight + HEIGHT_WITHOUT_TEXT, Config::POPUP_HEIGHT - Config::NAVBAR_HEIGHT);
}

/// The texts come from outside, and need not have been written for this screen.
void ShrinkToFit(DualLabel* label, float width, float height) {
    // Each quotient is at most 1, so text is never enlarged. Text 200 wide in a width of 100 gives
    // 0.5, and the smaller of the two quotients wins. Taking the larger value as divisor also
    // avoids a division by zero for a label without text.
    label->SetScale(
        std::min(width / std::max(width, label->textWidth()), height / std::max(height, label->textHeight())));
}

} // namespace

void KJNews::CheckForNews() {
    if (CanDownload())
        Download("/news/kj_news_.json", ReplyBytes::NEWS, HandleNewsFile);
}

bool KJNewsCard::CheckEqual(const Card* other) const {
    const auto* card = dynamic_cast<const KJNewsCard*>(other);
    return card && card->item.version == item.version;
}

bool KJNewsCard::DoAction() {
    FXPlayer::OpenKJNews();
    // Stored before the test below, so an item without a message or a Yes label counts as opened
    // too, although it shows no popup.
    Core::settingsData->newsVersion = item.version;
    if (item.message.empty() || item.yes.empty())
        return true;

    auto* popup = Core::popupManager->Show<KJNewsPopup>(item.title, item.message,
                                                        item.no.empty() ? CanCancel::No : CanCancel::Yes);
    // An item without a No label is shown with CanCancel::No, and the loop skips a button that is
    // null.
    for (const auto& [button, text] : {std::pair(popup->okButton, item.yes), std::pair(popup->cancelButton, item.no)}) {
        if (!button)
            continue;
        button->mainLabel->SetText(text);
        ShrinkToFit(button->mainLabel, button->width() - 4, button->height() - 8);
    }
    // The handler holds its own copy of the link, so it does not depend on the card still existing
    // when Ok is tapped.
    if (!item.link.empty())
        popup->OnOk([link = item.link] { OpenLink(link); });
    return true;
}

KJNewsPopup::KJNewsPopup(std::string_view title, std::string_view message, CanCancel canCancel)
    : AlertPopup(title, message, SheetHeight(title, message), canCancel) {
    ShrinkToFit(titleLabel, width - 8, 22);
    ShrinkToFit(messageLabel, width - 8, height - HEIGHT_WITHOUT_TEXT);
}

void KJNewsPopup::HandleBlockerTap() {
    if (cancelButton)
        AlertPopup::HandleBlockerTap();
}
