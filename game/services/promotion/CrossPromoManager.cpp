/*
 * Recommends other games from two sources: an ad that the plugin fetches, and a fixed text for one
 * partner game. Both are shown in the same kind of popup and differ in what follows a tap on its
 * okay button: the ad hands the tap back to the plugin, the promotion opens the partner's link
 * from the settings.
 */
#include "game/services/promotion/CrossPromoManager.h"

#include "framework/core/Vexlo.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/services/bridges/PipAdsPlugin.h"
#include "game/services/promotion/CrossPromoPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/PictureFile.h"
#include "platform/desktop/Analytics.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/storage/Settings.h"

namespace {

constexpr std::string_view PIP_ADS_ID = "";
constexpr std::string_view PIP_ADS_SECRET = "";

void OpenPartnerGame() {
    if (Config::ANALYTICS_ENABLED)
        platform::Analytics::Send("CrossPromo", {{"type", "ClickedZigzagPopup"}});
    platform::UrlOpener::Open(platform::Settings::Get().links.partnerGame);
}

} // namespace

CrossPromoManager::CrossPromoManager() {
    if (Config::PIPADS_ENABLED)
        PipAdsPlugin::Init(PIP_ADS_ID, PIP_ADS_SECRET);
}

// The counter has to be exactly 1: at 0 or 2 nothing is requested. The plugin gets DisplayPipAd as
// a plain function, which is why that one is static.
void CrossPromoManager::DoCrossPromoCheck() const {
    if (Config::PIPADS_ENABLED && !Core::settingsData->toddlerModeOn &&
        Core::playerData->tutorialAccounts.Get("SecondRegion") == 1)
        PipAdsPlugin::RequestAndDisplayCustomAd(DisplayPipAd);
}

void CrossPromoManager::DisplayPipAd(const std::string& adText, const std::string& noButtonText,
                                     const std::string& yesButtonText, const std::string& iconPngPath) {
    // An empty path and a picture that fails to load both end as null, which the popup takes as no
    // icon.
    FSprite* icon = iconPngPath.empty() ? nullptr : LoadPictureFile("PipAdIcon", iconPngPath);
    if (icon)
        icon->SetScale(1.5f * Vexlo::displayScaleInverse);
    // The plugin gives the no text before the yes text, and the popup wants them the other way
    // round. Closing is the popup's own work, so only the clickthrough is connected here.
    Core::popupManager->Show<CrossPromoPopup>(icon, adText, yesButtonText, noButtonText)
        ->okButton->SignalTap.Connect(PipAdsPlugin::CustomAdClickthrough);
}

void CrossPromoManager::DisplayZigzagLanePromo() const {
    Core::popupManager
        ->Show<CrossPromoPopup>(Make<FSprite>("UI/Misc/ZigzagLaneIcon"),
                                "If you enjoy Groova Vivar,\nyou'll love Zigzag Lane!\nIt's FREE, check it out!",
                                "Get It!", "Nope")
        ->okButton->SignalTap.Connect(OpenPartnerGame);
}
