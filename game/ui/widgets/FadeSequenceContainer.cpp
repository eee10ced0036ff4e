/*
 * One countdown drives the cycle: above zero the current node stands alone, and below zero the
 * overrun measures the cross-fade to the next.
 */
#include "game/ui/widgets/FadeSequenceContainer.h"

#include "framework/qv/QVMath.h"
#include "platform/FrameClock.h"

void FadeSequenceContainer::Start() {
    AddChild(_infos.at(0).node);
    _timeUntilTransition = _infos[0].showDuration;
    // A lone node would be its own successor, and would be removed at the end of the fade.
    if (_infos.size() > 1)
        ListenForUpdate({this, &FadeSequenceContainer::HandleUpdate});
}

void FadeSequenceContainer::HandleUpdate() {
    constexpr float TRANSITION_TIME = 1.5f;
    _timeUntilTransition -= platform::FrameClock::Get().deltaTime();
    if (_timeUntilTransition >= 0)
        return;

    const std::size_t nextIndex = (_currentIndex + 1) % _infos.size();
    FNode* outgoing = _infos[_currentIndex].node;
    FNode* incoming = _infos[nextIndex].node;
    if (!incoming->container())
        AddChild(incoming);
    // At -0.75 the progress is 0.5. The fade-out ends at 0.55 and the fade-in starts at 0.45, so
    // they overlap for 0.15 seconds.
    const float progress = -_timeUntilTransition / TRANSITION_TIME;
    outgoing->SetAlpha(1 - QVMath::GetSubPercent(progress, 0, 0.55f));
    incoming->SetAlpha(QVMath::GetSubPercent(progress, 0.45f, 1));

    if (progress > 1) {
        RemoveChild(outgoing);
        _currentIndex = nextIndex;
        _timeUntilTransition = _infos[nextIndex].showDuration;
    }
}
