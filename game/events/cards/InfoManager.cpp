/*
 * Checks about once a minute whether the player has played long enough to be asked for a rating,
 * and posts a card if so. Tapping the card opens a popup whose OK button leads to the store page.
 * The stored flag is set by the tap, not by the posting, so a card that was ignored can be posted
 * again.
 */
#include "game/events/cards/InfoManager.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/events/cards/CardManager.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/FrameClock.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/host/WallClock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Settings.h"

namespace {

constexpr std::string_view HAS_ASKED_KEY = "hasAskedForRating";
// 36 minutes, in ticks.
constexpr std::int64_t TICKS_PLAYED_BEFORE_ASKING = 36 * 60 * platform::WallClock::TICKS_PER_SECOND;

void Relabel(SimpleButton* button, std::string_view title, float width) {
    button->mainLabel->SetText(title);
    button->SetWidth(width);
    // The shift is relative, so a second call on the same button would move it by 18 in total.
    button->SetX(button->x() - 9);
}

} // namespace

void InfoManager::Update() {
    _secondsUntilCheckInfo -=
        platform::FrameClock::Get().deltaTime() * static_cast<float>(Config::ACCOUNTANT_TIME_MULTIPLIER);
    if (_secondsUntilCheckInfo > 0)
        return;
    _secondsUntilCheckInfo = SECONDS_BETWEEN_CHECKS;
    DoRatingCheck();
}

bool InfoManager::DoRatingCheck() {
    if (Core::settingsData->toddlerModeOn || platform::KeyValueStore::Get().GetInt(HAS_ASKED_KEY) == 1 ||
        Core::playerData->totalInGameTicks < TICKS_PLAYED_BEFORE_ASKING)
        return false;
    // The checks go on until the flag is set, so without the duplicate check an untapped card
    // would gain a twin every minute.
    Core::cardManager->AddCard(Make<AskForRatingCard>(), true);
    return true;
}

bool AskForRatingCard::DoAction() {
    // Stored whatever the player then answers in the popup.
    platform::KeyValueStore::Get().SetInt(HAS_ASKED_KEY, 1);
    Core::popupManager->Show<RateMePopup>();
    return true;
}

RateMePopup::RateMePopup() : StoreAlertPopup("Rate Groova Vivar!", Config::RATE_ME_PROMPT, 110, CanCancel::Yes) {
    Relabel(cancelButton, "Nope", 44);
    Relabel(okButton, "Rate It!", 80);
    okButton->SetColor(SimpleButtonColor::Cyan);
    // The card may have been posted before protected mode was turned on.
    okButton->GuardByProtectedMode();
    OnOk([] { platform::UrlOpener::Open(platform::Settings::Get().links.storePage); });
}
