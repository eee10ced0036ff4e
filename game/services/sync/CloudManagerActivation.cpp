// What the player sees of an activation.

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/records/SettingsData.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/CloudSyncEnterTextPopup.h"
#include "game/services/sync/CloudSyncPopup.h"
#include "game/services/sync/QYSync.h"
#include "game/services/sync/URLScheme.h"
#include "game/ui/popups/PopupManager.h"

namespace {

// Returns the alert so that the caller can rename its buttons and attach what they do.
AlertPopup* ShowAlert(std::string_view title, std::string_view message, float height,
                      CanCancel canCancel = CanCancel::No) {
    return Core::popupManager->Show<AlertPopup>(title, message, height, canCancel);
}

// OK opens a new entry popup, which starts with nothing typed.
void ShowFailure(std::string_view title, std::string_view message) {
    ShowAlert(title, message, 140)->OnOk([] { Core::popupManager->Show<CloudSyncEnterTextPopup>(); });
}

void ShowActivationComplete() {
    ShowAlert("Activation Complete", "Enjoy device syncing\nand game backups!", 100);
}

// Nothing changes until the player taps Sync, because taking on the other identity replaces the
// one that this device has. Cancelling only explains how to go on.
void OfferPreviousActivation(const SyncIdentity& identity) {
    AlertPopup* alert = ShowAlert("Previous Activation",
                                  "This email address has\nbeen used to activate a\nprevious device. Would\n"
                                  "you like to enable sync\nand load your cloud\nsave onto this device? ",
                                  140, CanCancel::Yes);
    alert->okButton->mainLabel->SetText("Sync");
    // Captured by value: the alert waits for a tap long after the caller's reference has ended.
    alert->OnOk([identity] {
        QYSync::switchRegisteredPlayer(identity);
        ShowActivationComplete();
    });
    // There is a cancel button to connect to only because the alert was made with CanCancel::Yes.
    alert->cancelButton->SignalTap.Connect([] {
        ShowAlert("Sync Cancelled",
                  "If you want to enable new\ncloud saves for this new\ndevice, activate using\n"
                  "a different email address.",
                  120);
    });
}

} // namespace

void CloudManager::ShowNotSetUp() {
    ShowAlert("Cloud Sync",
              "Cloud sync is not set up\nin this game's settings,\nso nothing can be synced\nor backed up.", 120);
}

// A link without codes is ignored without a word. With codes, toddler mode is checked before the
// set-up, so its message wins when both stand in the way.
void CloudManager::HandleURL(std::string_view url) {
    const std::vector<std::string> codes = URLScheme::ReadCodes(url);
    if (!codes.empty() && Core::settingsData->toddlerModeOn)
        return KJUtils::ShowDisabledForToddler();
    if (!codes.empty() && !QYSync::isSetUp())
        return ShowNotSetUp();
    for (const std::string& code : codes) {
        // Each code is a request with an answer of its own. No loading popup is shown here, so the
        // answer closes whatever is current before it shows its outcome.
        QYSync::registerCode(code, [](const std::optional<SyncIdentity>& identity) {
            Core::popupManager->CloseCurrentPopup();
            OnRegisterCodeComplete(identity);
        });
    }
}

// Success means only that the mail is on its way. The device is not activated until a code comes
// back through OnRegisterCodeComplete.
void CloudManager::OnRegisterEmailComplete(bool success) {
    if (!success) {
        return ShowFailure("Registration Failed",
                           "There was a problem\nregistering your email\naddress. Make sure you\n"
                           "entered a valid email,\ncheck your network\nconnection, and try\nagain later.");
    }
    // From now on the entry popup hints at "sent code" instead of "email". A failure returns
    // before this, so the hint then stays as it was.
    Core::settingsData->playerRegSent = true;
    Core::settingsData->isSyncAgeConfirmed = true;
    AlertPopup* alert = ShowAlert(
        "Email Sent", "An activation email has\nbeen sent! Please check\nyour email for further\ninstructions.", 120);
    alert->okButton->mainLabel->SetText("Continue");
    alert->OnOk([] { Core::popupManager->Show<CloudSyncPopup>(); });
}

// Reached both from a link and from a typed code. No identity means that the code was not accepted
// or the request failed; otherwise the player id decides between finishing at once and asking
// first.
void CloudManager::OnRegisterCodeComplete(const std::optional<SyncIdentity>& identity) {
    if (!identity) {
        ShowFailure("Activation Error",
                    "Emailed codes are\nsingle-use and are valid\nfor 24 hours. Make sure\nyou entered the correct\n"
                    "code, check your network\nconnection, and try again\nlater.");
    } else if (identity->playerID == QYSync::playerID()) {
        // The id is already this device's, so there is no identity to switch, and the player need
        // not be asked.
        QYSync::getSaveIfNeeded();
        ShowActivationComplete();
    } else {
        // Another id means that the address belongs to an earlier registration, so the player has
        // to agree before this device joins it.
        OfferPreviousActivation(*identity);
    }
}
