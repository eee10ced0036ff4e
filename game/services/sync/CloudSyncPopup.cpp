/*
 * Builds the popup once, in its constructor, from the settings of that moment: title and friend
 * code, then one of three bodies, then the Close button. A changed state is shown by building a
 * new popup. Activation leads to the text entry popup, either directly or through the age
 * question, and cancelling that question opens a fresh copy of this popup.
 */
#include "game/services/sync/CloudSyncPopup.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/services/sync/CloudSyncEnterTextPopup.h"
#include "game/services/sync/QYSync.h"
#include "game/services/sync/TextField.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

#include <fmt/format.h>

CloudSyncPopup::CloudSyncPopup() {
    // Setup comes first because the offsets below are reckoned from the height: at 180 the title
    // stands at 90 - 11 = 79 and Close at 22 - 90 = -68.
    Setup(Config::POPUP_WIDTH + 10, 180);
    AddText(KJFonts::MEDIUM_BOLD, "Cloud Sync", {0, height / 2 - 11});
    AddFriendCode();
    // An unknown salt is tested before the rest, so even a registered player sees why sync waits
    // instead of the address.
    if (const std::string why = Core::settingsData->whyPlayerSaltIsUnknown(); !why.empty())
        AddWait(why);
    else if (QYSync::playerRegistered())
        AddEmail();
    else
        AddInvitation();
    AddButton("Close", {62, 30}, SimpleButtonColor::Orange, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}

void CloudSyncPopup::AddFriendCode() {
    const float top = height / 2;
    AddText(KJFonts::MEDIUM_BOLD, "Friend Code", {0, top - 30});
    AddBorderBox(0, top - 44.5f, 62, 13);
    AddText(KJFonts::MEDIUM, QYSync::playerID(), {0, top - 43});
}

void CloudSyncPopup::AddEmail() {
    const float top = height / 2;
    AddText(KJFonts::MEDIUM_BOLD, "email", {0, top - 60});
    auto* field = Place<TextField>(contentContainer, {0, top - 74}, Vector2{width - 14, 12},
                                   AddText(KJFonts::SMALL, "", {0, 1}), TextField::Keep::Start);
    field->SetText(QYSync::playerEmail());
    field->button->SignalTap.Connect(&QYSync::getSaveIfNeeded);
    AddText(KJFonts::MEDIUM,
            "You're all set! If you\nget a new device or want\nto play on multiple devices\njust activate them with\n"
            "the same email address!",
            {0, -20});
}

void CloudSyncPopup::AddWait(std::string_view why) {
    // "Could not open FILE: REASON", which is too wide for one line.
    const std::size_t colon = why.rfind(": ");
    // "Could not open salt.txt: Access denied" gives the reason "Access denied", the cause "Could
    // not open salt.txt" and, after its last space, the file "salt.txt".
    const std::string_view reason = colon == std::string_view::npos ? why : why.substr(colon + 2);
    const std::string_view cause = colon == std::string_view::npos ? "" : why.substr(0, colon);
    const std::size_t file = cause.rfind(' ');
    // If the cause has no space, `file` is npos and npos + 1 wraps to 0, so substr takes the whole
    // cause, even an empty one, without throwing.
    AddText(KJFonts::MEDIUM,
            fmt::format("Sync waits until the\ngame can read its file\n{}:\n{}", cause.substr(file + 1), reason),
            {0, -12});
}

void CloudSyncPopup::AddInvitation() {
    AddButton("Activate", {62, 25}, SimpleButtonColor::Green, {0, height / 2 - 68})
        ->SignalTap.Connect(this, &CloudSyncPopup::HandleActivate);
    AddText(KJFonts::MEDIUM,
            "By activating cloud\nservices via email your\ngame will be backed up\nand synced across any\ndevice!",
            {0, -20});
}

void CloudSyncPopup::HandleActivate() {
    if (Core::settingsData->isSyncAgeConfirmed)
        return manager->CloseThenShowPopup(Make<CloudSyncEnterTextPopup>());
    auto* question = Make<DataPrivacySyncConfirmPopup>();
    // This popup is being closed, so the question's handlers capture nothing of it and go through
    // Core::popupManager.
    question->OnOk([] { Core::popupManager->Show<CloudSyncEnterTextPopup>(); });
    question->cancelButton->SignalTap.Connect([] { Core::popupManager->Show<CloudSyncPopup>(); });
    manager->CloseThenShowPopup(question);
}

DataPrivacySyncConfirmPopup::DataPrivacySyncConfirmPopup()
    : AlertPopup("Confirm Age", "You must be 16 years of\nage or older to use cloud\nservices.", 120, CanCancel::Yes) {
    okButton->mainLabel->SetText("I am 16+");
}
