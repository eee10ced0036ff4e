/*
 * Builds a popup with two links from the settings and a close button; only the publisher's link is
 * told the platform.
 */
#include "game/services/promotion/MoreGamesPopup.h"

#include "game/core/Config.h"
#include "platform/PlatformName.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/storage/Settings.h"

namespace {

// "a" becomes "a?platform=..." and "a?b=1" becomes "a?b=1&platform=...". An empty link stays
// empty, rather than turn into a bare query.
std::string WithPlatform(const std::string& url) {
    if (url.empty())
        return url;
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return url + separator + "platform=" + std::string(platform::PlatformName());
}

} // namespace

MoreGamesPopup::MoreGamesPopup() {
    const auto& links = platform::Settings::Get().links;
    Setup(Config::POPUP_WIDTH, 130);
    AddTitle("More Games");
    AddGamesButton("Orvane's Games", 24, WithPlatform(links.publisherGames));
    AddGamesButton("Hobnel's Games", -8, links.studioGames);
    // `height` is the sheet's, so Setup has to come first: 22 - 65 = -43.
    AddButton("Close", {62, 30}, SimpleButtonColor::Orange, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}

void MoreGamesPopup::AddGamesButton(std::string_view title, float y, const std::string& url) {
    SimpleButton* button = AddButton(title, {110, 30}, SimpleButtonColor::Cyan, {0, y});
    button->GuardByProtectedMode();
    // The link is captured by value, as the argument may be a temporary that is gone before the
    // tap.
    button->SignalTap.Connect(this, [url] { platform::UrlOpener::Open(url); });
}
