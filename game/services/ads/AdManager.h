#pragma once

#include "framework/core/Callback.h"
#include "platform/phone/VideoAds.h"

/// Shows the rewarded video, one request at a time.
class AdManager {
public:
    using AdResult = platform::VideoAds::Result;

    AdManager();

    bool IsRewardedAdReady() const;
    /// Answers `Failed` inside the call when no video is ready. While a request is under way, another is ignored.
    void ShowAd(OneShot<void(AdResult)> onAdComplete);
    void HandleShowAdResult(AdResult result);

    /// Whether a video has been asked for in this run of the game.
    bool hasShownAd() const { return _hasShownAd; }

private:
    OneShot<void(AdResult)> _onAdComplete;
    bool _hasShownAd = false;
};
