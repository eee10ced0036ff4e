/*
 * Offers more scratches for glim or for a watched video, or ends the trip. The video path can pass
 * through a question, an age check and the ad itself, each step calling the next, and the sound
 * settings come back whatever the ad's result. A purchase, a reward and a refusal all end in
 * `Close`, which turns the buttons off and hands the page the number of scratches granted, zero
 * when the player is done. The purchase count is kept on the page, so it outlasts this popup and
 * sets the next price.
 */
#include "game/rescue/overlays/OutOfAttemptsPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/rescue/ScratchPage.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/DataPrivacyPopup.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/DisconnectButtons.h"
#include "game/ui/widgets/GlimPrice.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PlateLabel.h"
#include "game/ui/widgets/PopIn.h"
#include "platform/desktop/Analytics.h"

#include <fmt/format.h>

namespace {

constexpr float OFFER_POP_TIME = 0.3f;
constexpr float OFFERS_Y = -Config::SCRATCH_TAB_HEIGHT / 2 - 14;

void ReportExtraAttempts(std::string_view type, int timesThisTrip) {
    if (Config::ANALYTICS_ENABLED)
        platform::Analytics::Send("ExtraAttempts", {{"type", type}, {"amount", timesThisTrip}});
}

} // namespace

// The offer is cut to what the trip's maximum still allows: with an extra of 4 and a maximum of
// 10, 8 used scratches leave 2. It is fixed here, so the button captions and the grant agree.
OutOfAttemptsPopup::OutOfAttemptsPopup(ScratchPage* scratchPage)
    : _scratchPage(scratchPage),
      _scratchesToBuy(std::min(Config::SCRATCHES_EXTRA, Config::SCRATCHES_MAX - scratchPage->totalScratchesUsed())) {}

void OutOfAttemptsPopup::Show(float delay) {
    FXPlayer::OpenMoreAttempts(delay);
    auto* heading = Place<PlateLabel>(this, {0, OFFERS_Y + 42}, KJFonts::MEDIUM_BOLD,
                                      "You're out of\nrescue attempts :(", _scratchPage->region->theme.whiteTextColor);
    PopIn(heading, OFFER_POP_TIME, delay + 0.2f);
    AddBuyButton(delay + 0.3f);
    AddVideoButton(delay + 0.4f);
    AddDoneButton(delay + 0.5f);
}

void OutOfAttemptsPopup::AddVideoButton(float delay) {
    const std::string title = fmt::format("Get {} free\nattempt{}", _scratchesToBuy, PluralS(_scratchesToBuy));
    auto* button =
        Place<SimpleButton>(this, {-41, OFFERS_Y}, title, 64.0f, 42.0f, SimpleButtonColor::Cyan, TapOn::Release);
    // Read once, so an ad that becomes ready later does not enable the button.
    button->SetIsEnabled(Core::adManager->IsRewardedAdReady());
    button->SignalTap.Connect(this, &OutOfAttemptsPopup::HandleMoreFreeTap);
    button->canTapWhileDisabled = true;
    button->SignalDisabledTap.Connect([] {
        Core::popupManager->Show<AlertPopup>(
            "No Free Offers", "Sorry, no free offers\nat this time. Check\nback later!", 100.0f, CanCancel::No);
    });
    PopIn(button, OFFER_POP_TIME, delay);
}

void OutOfAttemptsPopup::AddBuyButton(float delay) {
    const std::string title = fmt::format("Buy {} more\nattempt{}", _scratchesToBuy, PluralS(_scratchesToBuy));
    auto* button =
        Place<SimpleButton>(this, {33, OFFERS_Y}, title, 80.0f, 42.0f, SimpleButtonColor::Pink, TapOn::Release);
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, GlimPrice(GetGlimCost())), 5, -9.5f);
    button->SignalTap.Connect(this, &OutOfAttemptsPopup::HandleBuyMoreTap);
    PopIn(button, OFFER_POP_TIME, delay);
}

void OutOfAttemptsPopup::AddDoneButton(float delay) {
    auto* button = Place<SimpleButton>(this, {0, OFFERS_Y - 42}, "I'm\ndone", 90.0f, 38.0f, SimpleButtonColor::Green,
                                       TapOn::Release);
    button->SignalTap.Connect(this, [this] { Close(false); });
    PopIn(button, OFFER_POP_TIME, delay);
}

int OutOfAttemptsPopup::GetGlimCost() const {
    // The price goes by how many times the trip has already bought. `at` throws past the end, so
    // the table must cover as many purchases as a trip allows.
    return Config::MORE_ATTEMPTS_GLIM_COST.at(_scratchPage->extraAttemptsBought);
}

void OutOfAttemptsPopup::HandleMoreFreeTap() {
    // Once an ad has been shown the question is skipped, but the age check is not.
    if (Core::adManager->hasShownAd()) {
        HandleConfirmAge();
        return;
    }
    const std::string question = fmt::format("Would you like to watch\na short video for {}\nmore attempt{}?",
                                             _scratchesToBuy, PluralS(_scratchesToBuy));
    Core::popupManager->Show<AlertPopup>("Watch a Video?", question, 100.0f, CanCancel::Yes)
        ->okButton->SignalTap.Connect(this, &OutOfAttemptsPopup::HandleConfirmAge);
}

void OutOfAttemptsPopup::HandleConfirmAge() {
    if (Core::settingsData->isAdAgeConfirmed) {
        HandleShowAd();
        return;
    }
    auto* question = Core::popupManager->Show<DataPrivacyAdConfirmPopup>();
    // Stored only on OK, so without one the question comes back next time.
    question->OnOk([] { Core::settingsData->isAdAgeConfirmed = true; });
    question->okButton->SignalTap.Connect(this, &OutOfAttemptsPopup::HandleShowAd);
}

void OutOfAttemptsPopup::HandleShowAd() {
    // Muted first, because a failure is answered inside the call.
    Core::audioManager->fxManager->SetMuted(true);
    Core::audioManager->musicManager->SetMuted(true);
    Core::adManager->ShowAd(
        {this, [this](AdManager::AdResult result) { HandleAdComplete(result == AdManager::AdResult::Finished); }});
}

void OutOfAttemptsPopup::HandleAdComplete(bool wasFinished) {
    Core::settingsData->Init(); // Brings back whichever of effects and music the player has on.
    // The ad may end after the popup has closed; a reward then would run `Close` a second time.
    if (wasFinished && !_isClosed && isOnStage())
        GiveRewardForVideoView();
}

void OutOfAttemptsPopup::GiveRewardForVideoView() {
    // Counted before it is sent, so the first video reports 1.
    ReportExtraAttempts("video_reward", ++_scratchPage->videoViews);
    // The attempts come only with the alert's OK, so until then the buttons behind it must not buy
    // or close.
    DisconnectButtons(this);
    Core::popupManager->Show<AlertPopup>("Thanks For Watching", "Here are 5 more attempts!", 80.0f, CanCancel::No)
        ->okButton->SignalTap.Connect(this, [this] { Close(true); });
}

void OutOfAttemptsPopup::HandleBuyMoreTap() {
    // Read before the count goes up, because `GetGlimCost` would then give the next price.
    const int cost = GetGlimCost();
    if (Core::playerData->glim < cost) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    ReportExtraAttempts("glim", ++_scratchPage->extraAttemptsBought);
    Core::accountant->ModifyGlim(-cost, "MoreAttempts");
    Close(true);
}

void OutOfAttemptsPopup::Close(bool didBuyMore) {
    _isClosed = true;
    DisconnectButtons(this);
    didBuyMore ? FXPlayer::GotMoreAttempts() : FXPlayer::RescueDone();
    ScratchPage* page = _scratchPage.get();
    // The callback holds the page and a ready number instead of the popup, which leaves the scene
    // after 0.3 seconds.
    page->LiftTint(0, {page, [page, granted = didBuyMore ? _scratchesToBuy : 0] { page->HandleOOAClose(granted); }});
    // Both tweens last equally long, so the removal does not cut the shrinking short.
    Tweens::To(this, 0.3f).scaleXY(0.3f).backIn();
    Tweens::To(this, 0.3f).alpha(0).removeWhenComplete();
}
