/*
 * Passes requests for a rewarded video to the platform and hands the result back to the caller.
 */
#include "game/services/ads/AdManager.h"

#include "game/app/Core.h"
#include "game/core/Config.h"

namespace {

constexpr std::string_view GAME_ID = "groovavivar";
constexpr bool TEST_MODE = false;
constexpr std::string_view PLACEMENT_ID = "rewardedVideo";

bool AreAdsOn() {
    return Config::VIDEOADS_ENABLED && platform::VideoAds::Get().isSupported();
}

} // namespace

AdManager::AdManager() {
    if (AreAdsOn())
        platform::VideoAds::Get().Initialize(GAME_ID, TEST_MODE);
}

bool AdManager::IsRewardedAdReady() const {
    return AreAdsOn() && platform::VideoAds::Get().IsReady(PLACEMENT_ID);
}

void AdManager::ShowAd(OneShot<void(AdResult)> onAdComplete) {
    // The stored callback doubles as the mark of a request under way.
    if (_onAdComplete)
        return;
    _hasShownAd = true;
    _onAdComplete = std::move(onAdComplete);
    if (IsRewardedAdReady())
        platform::VideoAds::Get().Show(PLACEMENT_ID,
                                       [](AdResult result) { Core::adManager->HandleShowAdResult(result); });
    else
        HandleShowAdResult(AdResult::Failed);
}

void AdManager::HandleShowAdResult(AdResult result) {
    // Clears the callback before calling it, so that it can ask for another video straight away.
    std::exchange(_onAdComplete, nullptr)(result);
}
