/*
 * A queued toast shows at once when the place is free; otherwise it waits in the deque until
 * CloseCurrentToast brings on the next one that is still valid. Between Activate and Deactivate,
 * each update counts the current toast down and then moves the header. In that order the header
 * already follows a successor chosen in the same update.
 */
#include "game/ui/toasts/ToastManager.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/toasts/Toast.h"
#include "game/ui/toasts/VivarHeader.h"
#include "platform/FrameClock.h"

ToastManager::ToastManager() : header(AddNew<VivarHeader>()) {
    header->SetY(Config::HALF_HEIGHT);
}

void ToastManager::QueueToast(Toast* toast) {
    if (!_currentToast) {
        Show(toast, 0);
        return;
    }
    const auto isRepeatedBy = [toast](const Toast* earlier) { return earlier->CheckEqual(toast); };
    if (isRepeatedBy(_currentToast) || std::ranges::any_of(_futureToasts, isRepeatedBy))
        return;
    const auto isLessUrgent = [toast](const Toast* earlier) { return earlier->priority < toast->priority; };
    // Going in before the first lower priority keeps equals in order of arrival: with 5, 3 and 1
    // waiting, a new 3 lands between the 3 and the 1.
    _futureToasts.insert(std::ranges::find_if(_futureToasts, isLessUrgent), toast);
}

void ToastManager::CloseCurrentToast() {
    if (!_currentToast)
        return;
    std::exchange(_currentToast, nullptr)->Close();
    // The toast just shown is popped as well, since the loop's step runs before its condition is
    // tested again. By then _currentToast holds a reference of its own.
    for (; !_currentToast && !_futureToasts.empty(); _futureToasts.pop_front()) {
        if (_futureToasts.front()->IsValid())
            Show(_futureToasts.front(), 0.2f);
    }
}

void ToastManager::ClearAllToasts() {
    // Emptied first, or closing the current toast would bring on the next in line.
    _futureToasts.clear();
    CloseCurrentToast();
}

void ToastManager::Activate() {
    if (std::exchange(_isActivated, true))
        return;
    if (_currentToast)
        _timeUntilRemove = _currentToast->duration;
    // Toasts can be shown before activation, but without this listener their time does not run.
    ListenForUpdate({this, &ToastManager::HandleUpdate});
}

void ToastManager::Deactivate() {
    _isActivated = false;
    RemoveListenForUpdate();
}

void ToastManager::Show(Toast* toast, float delay) {
    AddChild(_currentToast = toast);
    toast->Show(delay);
    _timeUntilRemove = delay + toast->duration;
}

void ToastManager::HandleUpdate() {
    if (_currentToast)
        CountDown();
    MoveHeader();
}

void ToastManager::CountDown() {
    // An open panel or popup keeps resetting the clock, so the toast gets its full duration once
    // they are gone. A toast that is no longer valid closes even then.
    if (Core::panelManager->IsShowing() || Core::popupManager->IsShowing())
        _timeUntilRemove = _currentToast->duration;
    else
        _timeUntilRemove -= platform::FrameClock::Get().deltaTime();
    if (_timeUntilRemove <= 0 || !_currentToast->IsValid())
        CloseCurrentToast();
}

void ToastManager::MoveHeader() {
    // A toast coming down pushes the header along from the moment its bottom edge reaches it.
    if (_currentToast && header->y() >= _currentToast->y()) {
        header->SetY(_currentToast->y());
        return;
    }
    // With no toast the header goes back to the top edge. It covers a tenth of the gap in each
    // update: 40 away, it moves 4, then 3.6.
    const float restingY = Config::HALF_HEIGHT - (_currentToast ? _currentToast->height : 0);
    header->SetY(header->y() + (restingY - header->y()) * 0.1f);
}
