#pragma once

#include <string>
#include <string_view>

/// The publisher's house ads. There is no plug-in behind it on this platform, so no ad ever comes.
struct PipAdsPlugin {
    using DisplayAction = void (*)(const std::string& adText, const std::string& noButtonText,
                                   const std::string& yesButtonText, const std::string& iconPngPath);

    static void Init(std::string_view /*appId*/, std::string_view /*secret*/) {}
    static void EnableTestMode() {}
    static void RequestAndDisplayAd() {}
    static void RequestAndDisplayCustomAd(DisplayAction) {}
    static void RequestAndCacheAd() {}
    static bool HasCachedAd() { return false; }
    static void DisplayCachedAd() {}
    static void DisplayCustomizedCachedAd(DisplayAction) {}
    static void CustomAdClickthrough() {}
};
