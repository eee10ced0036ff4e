/*
 * Takes a share from a screen's button to the system's share sheet. The photographer sits between:
 * it saves the picture and calls DoShare with the file's path in a later frame.
 */
#include "game/services/sharing/SharingManager.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/Config.h"
#include "game/core/records/SettingsData.h"
#include "game/services/sharing/Photographer.h"
#include "platform/desktop/Analytics.h"
#include "platform/phone/ShareSheet.h"

void SharingManager::ShareScreen(std::string_view screen, std::string message, OneShot<> onComplete) {
    if (Core::settingsData->toddlerModeOn) {
        // A refusal completes at once, before this returns; a share completes only after the sheet
        // has been opened or the failure told.
        KJUtils::ShowDisabledForToddler();
        onComplete();
        return;
    }
    if (Config::ANALYTICS_ENABLED)
        platform::Analytics::Send("Share", {{"screen", screen}});
    // The name is the same for each screen, so these shares all write the one file
    // groovavivar.png.
    Share("groovavivar", std::move(message), std::move(onComplete));
}

void SharingManager::Share(std::string imgName, std::string message, OneShot<> onComplete) {
    Core::photographer->TakeScreenshotWithMessage(std::move(imgName), std::move(message), DoShare,
                                                  std::move(onComplete));
}

void SharingManager::DoShare(const std::string& filePath, const std::string& message) {
    platform::ShareSheet::Get().Open({"Groova Vivar", "Groova Vivar", message, filePath, "image/png"});
}
