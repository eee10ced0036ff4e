/*
 * Holds two popups: one asks for the player's age before video ads, the other links to the privacy
 * policies. The game's own policy opens at once, but the analytics service's address must be
 * looked up first, and the buttons are off meanwhile.
 */
#include "game/services/ads/DataPrivacyPopup.h"

#include "framework/buttons/FSliceButton.h"
#include "game/core/Config.h"
#include "platform/desktop/Analytics.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/storage/Settings.h"

DataPrivacyAdConfirmPopup::DataPrivacyAdConfirmPopup()
    : AlertPopup("Confirm Age",
                 "To receive video ads\nplease confirm you are\n16 or older and agree to\nthe privacy policy linked\n"
                 "on this app's product page.",
                 135, CanCancel::Yes) {
    cancelButton->mainLabel->SetText("No");
    okButton->mainLabel->SetText("Yes");
}

DataPrivacyPopup::DataPrivacyPopup() {
    constexpr Vector2 LINK_SIZE{130, 25};
    // Comes first because the positions below are worked out from `height`.
    Setup(Config::POPUP_WIDTH, 160);
    AddTitle("Data Privacy");
    AddText(KJFonts::MEDIUM, "Learn more about how your\ndata is used and stored below.", {0, height / 2 - 38});

    SimpleButton* ownPolicy = AddButton("Groova Vivar Data Policy", LINK_SIZE, SimpleButtonColor::Purple, {0, 10});
    ownPolicy->SignalTap.Connect([] { platform::UrlOpener::Open(platform::Settings::Get().links.privacyPolicy); });

    const std::string serviceName(platform::Analytics::Get().serviceName());
    SimpleButton* servicePolicy =
        AddButton(serviceName + " Data Policy", LINK_SIZE, SimpleButtonColor::Purple, {0, -17});
    servicePolicy->SignalTap.Connect(this, &DataPrivacyPopup::LookUpServicePolicy);

    SimpleButton* close = AddButton("Close", {62, 30}, SimpleButtonColor::Orange, {0, 22 - height / 2});
    close->SignalTap.Connect(this, &Popup::Dismiss);
    _buttons = {ownPolicy, servicePolicy, close};
}

void DataPrivacyPopup::LookUpServicePolicy() {
    // Keeps a second tap from starting another lookup. This turns off Close as well.
    SetButtonsEnabled(false);
    // The answer may come after the popup is gone, hence the weak reference. The page opens even
    // then, and without an address the buttons simply come back.
    platform::Analytics::Get().LookUpPrivacyPage([popup = Weak<DataPrivacyPopup>(this)](const auto& url) {
        if (popup && !popup->isClosed())
            popup->SetButtonsEnabled(true);
        if (url)
            platform::UrlOpener::Open(*url);
    });
}

void DataPrivacyPopup::SetButtonsEnabled(bool isEnabled) {
    for (SimpleButton* button : _buttons)
        button->button->SetIsTouchable(isEnabled);
}
