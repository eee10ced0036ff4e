/*
 * Runs one popup at a time: a request either opens at once or waits in `_popupsToShow`, and
 * closing the open one brings up the front of the queue. `_currentPopup` is the state that the
 * rest depends on: it decides between showing and queueing, receives blocker taps and the back
 * key, and tells `ArrangeLabels` where the balances belong. It is therefore changed before the
 * labels are arranged.
 */
#include "game/ui/popups/PopupManager.h"

#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/Blocker.h"
#include "game/ui/widgets/CurrencyLabels.h"
#include "game/ui/widgets/Placing.h"

// The order of these containers is the order of the layers, back to front. The shield comes last
// so that it lies over the popups, and the white blocker follows the dimming in their shared
// holder so that it covers it.
PopupManager::PopupManager(bool hasLabels) : _hasLabels(hasLabels) {
    _labelsBelow = AddNew<FContainer>();
    _blockerHolder = AddNew<FContainer>();
    _labelsAbove = AddNew<FContainer>();
    _popupContainer = AddNew<FContainer>();
    _handoverShield = Make<Blocker>(AddNew<FContainer>(), 0.0f);

    _blocker = Make<Blocker>(_blockerHolder, Blocker::DIMMING);
    _blocker->SignalRelease.Connect(this, &PopupManager::HandleBlockerTap);
    _timeRewindFullScreenBlocker = Make<Blocker>(_blockerHolder, Color::white, 1.0f);
    AddLabels();
}

void PopupManager::AddLabels() {
    const float barTop = Config::NAVBAR_HEIGHT - Config::HALF_HEIGHT;
    _coinsLabel = Place<CoinsLabel>(_labelsAbove, {0, barTop + 3});
    _glimLabel = Place<GlimLabel>(_labelsAbove, {0, barTop - 6});
    _spaceCoinsLabel = Place<SpaceCoinsLabel>(_labelsAbove, {Config::HALF_WIDTH - 5, barTop - 6});
    ArrangeLabels();
}

void PopupManager::ShowPopup(Popup* popup, bool shouldQueueAfterCurrentPopup) {
    popup->manager = this;
    // With A and B waiting, a new popup P gives A, B, P by default and P, A, B when it is to
    // follow the current one.
    if (!_currentPopup)
        ActuallyShowPopup(popup, 0);
    else
        _popupsToShow.insert(shouldQueueAfterCurrentPopup ? _popupsToShow.begin() : _popupsToShow.end(), popup);
}

void PopupManager::CloseThenShowPopup(Popup* popup) {
    // Read before `ShowPopup`, which fills `_currentPopup` when the layer is idle. Asked
    // afterwards, it would be true every time and the new popup would be closed as soon as it
    // opened.
    const bool wasShowing = IsShowing();
    ShowPopup(popup);
    if (wasShowing)
        CloseCurrentPopup();
}

void PopupManager::CloseCurrentPopup() {
    constexpr float HANDOVER_DELAY = 0.2f;
    // The flag is set before `Disable` and `Close` run, so a call back into this method from
    // either of them returns here and the queue moves on by one popup only.
    if (!_currentPopup || std::exchange(_currentPopup->_isClosed, true))
        return;
    _currentPopup->Disable();
    _currentPopup->Close();
    _currentPopup = nullptr;

    if (_popupsToShow.empty()) {
        _blocker->Hide();
        ArrangeLabels();
    } else {
        // The dimming stays up between two popups. The next one starts after 0.2 seconds, when the
        // 0.15 second pop-out of the base `Popup` is over.
        Popup* next = _popupsToShow.front();
        _popupsToShow.pop_front();
        ActuallyShowPopup(next, HANDOVER_DELAY);
        _handoverShield->ActivateInstantlyWithoutShowing();
        _handoverShield->Hide(HANDOVER_DELAY);
    }
    FXPlayer::PanelSlideClosed();
}

void PopupManager::DismissWhere(const std::function<bool(const Popup&)>& matches) {
    // The assignment is intended: it marks a dropped popup as closed and also tells `erase_if` to
    // remove it. The queue is cleared first, since closing the open popup would otherwise bring up
    // a queued one that matches too.
    std::erase_if(_popupsToShow, [&](Popup* popup) { return popup->_isClosed = matches(*popup); });
    if (_currentPopup && matches(*_currentPopup))
        CloseCurrentPopup();
}

void PopupManager::ActuallyShowPopup(Popup* popup, float delay) {
    _blocker->Show();
    _popupContainer->AddChild(_currentPopup = popup);
    popup->Show(delay);
    FXPlayer::PopupOpen();
    ArrangeLabels();
}

void PopupManager::ArrangeLabels() {
    const Popup* popup = _currentPopup;
    const auto arrange = [this](CurrencyLabel* label, bool isWanted, bool isAlwaysShown) {
        // Wanted labels go above the dimming, labels that are merely always shown go below it, and
        // the rest leave the stage.
        if (!isWanted && !isAlwaysShown) {
            label->RemoveFromContainer();
            return;
        }
        // Off stage it has not followed the balance.
        if (!label->container())
            label->DoInstantUpdate();
        (isWanted ? _labelsAbove : _labelsBelow)->AddChild(label);
    };
    // Coins and glim move as a pair: a popup that asks for one gets both.
    const bool needsBalances = popup && (popup->needsCoinsLabel || popup->needsGlimLabel);
    // On the main layer they keep their side of the dimming while it fades out.
    if (popup || !_hasLabels) {
        arrange(_coinsLabel, needsBalances, _hasLabels);
        arrange(_glimLabel, needsBalances, _hasLabels);
    }
    arrange(_spaceCoinsLabel, popup && popup->needsSpaceCoinsLabel, false);
}

void PopupManager::HandleBlockerTap() {
    if (_currentPopup)
        _currentPopup->HandleBlockerTap();
}

bool PopupManager::HandleBack() {
    if (!_currentPopup)
        return false;
    // Later presses are still reported as handled, so the caller does not act on them while the
    // popup is open.
    if (!std::exchange(_currentPopup->hasTappedBack, true))
        _currentPopup->HandleBlockerTap();
    return true;
}

void PopupManager::ToggleVisible(bool shouldShow) {
    _blocker->SetIsVisible(shouldShow);
    if (_currentPopup)
        _currentPopup->SetIsVisible(shouldShow);
}

void PopupManager::BlockAllInputDuringRewind(Callback<> onBlockerShowComplete) {
    // A callback passed while the blocker is active is dropped, and the first one stays in place.
    if (GetIsRewindBlockerActive())
        return;
    _timeRewindFullScreenBlocker->SignalShowComplete = std::move(onBlockerShowComplete);
    _timeRewindFullScreenBlocker->Show(10);
}

void PopupManager::RemoveRewindScreenBlocker() {
    _timeRewindFullScreenBlocker->Hide(0.67f);
}

bool PopupManager::GetIsRewindBlockerActive() const {
    return _timeRewindFullScreenBlocker->isShown();
}
