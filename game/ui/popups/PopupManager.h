#pragma once

#include "framework/scene/FContainer.h"

#include <deque>
#include <functional>

class Blocker;
class CoinsLabel;
class GlimLabel;
class Popup;
class SpaceCoinsLabel;

/// A layer that shows one popup at a time over a dimmed screen, and queues the others.
class PopupManager final : public FContainer {
public:
    /// The main layer has labels: it keeps the balances on screen also while no popup asks for them.
    explicit PopupManager(bool hasLabels);

    void ShowPopup(Popup* popup, bool shouldQueueAfterCurrentPopup = false);
    /// Makes a popup and shows or queues it: `Core::popupManager->Show<TipsPopup>();`
    template <typename Kind, typename... Args>
    Kind* Show(Args&&... args) {
        Kind* popup = Make<Kind>(std::forward<Args>(args)...);
        ShowPopup(popup);
        return popup;
    }
    /// The new popup joins the end of the queue.
    void CloseThenShowPopup(Popup* popup);
    void CloseCurrentPopup();
    /// Drops the queued popups that match, and closes the open one if it does.
    void DismissWhere(const std::function<bool(const Popup&)>& matches);

    /// Gives the back key to the open popup, once. Tells whether one is open.
    bool HandleBack();

    Popup* currentPopup() const { return _currentPopup; }
    bool IsShowing() const { return _currentPopup != nullptr; }
    /// Hides or shows the dimming and the popup that is open now.
    void ToggleVisible(bool shouldShow);

    /// Fades the screen to white over ten seconds. Does nothing while it is white or on its way there.
    void BlockAllInputDuringRewind(Callback<> onBlockerShowComplete);
    void RemoveRewindScreenBlocker();
    bool GetIsRewindBlockerActive() const;

    CoinsLabel* coinsLabel() const { return _coinsLabel; }
    GlimLabel* glimLabel() const { return _glimLabel; }
    SpaceCoinsLabel* spaceCoinsLabel() const { return _spaceCoinsLabel; }

private:
    void AddLabels();
    void ActuallyShowPopup(Popup* popup, float delay);
    /// Puts the balances above or below the dimming, as the open popup wants them.
    void ArrangeLabels();
    void HandleBlockerTap();

    bool _hasLabels;
    Ref<FContainer> _blockerHolder;
    Ref<FContainer> _labelsBelow;
    Ref<FContainer> _labelsAbove;
    Ref<FContainer> _popupContainer;
    Ref<Blocker> _blocker;
    Ref<Blocker> _timeRewindFullScreenBlocker;
    /// Swallows touches between two popups, so that a double tap cannot answer one that has not been seen.
    Ref<Blocker> _handoverShield;
    Ref<CoinsLabel> _coinsLabel;
    Ref<GlimLabel> _glimLabel;
    Ref<SpaceCoinsLabel> _spaceCoinsLabel;
    std::deque<Ref<Popup>> _popupsToShow;
    Ref<Popup> _currentPopup;
};
