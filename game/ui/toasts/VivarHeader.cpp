/*
 * Checks on every tenth frame whether a party is on, and brings the party's parts in or out when
 * that has changed. A non-null groovaBall is the record that they are in, so it has to be set and
 * cleared together with them. The timer is one object that goes on and off stage, while the ball
 * is made anew for each party.
 */
#include "game/ui/toasts/VivarHeader.h"

#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/ui/toasts/GroovaBall.h"
#include "game/ui/toasts/HeaderReadouts.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

constexpr int FRAMES_PER_UPDATE = 10;
constexpr float BALL_RAISED_Y = 25;
constexpr float SLIDE_DURATION = 0.3f;

} // namespace

VivarHeader::VivarHeader()
    : cardContainer(AddNew<FContainer>()),
      _groovaTimer(Make<GroovaTimer>()),
      _coinsPerMin(Place<CoinsPerMin>(this, {2 - Config::HALF_WIDTH, -2})) {
    _groovaTimer->SetPosition(Config::HALF_WIDTH - 2, -1);
    ListenForUpdate({this, &VivarHeader::Update});
}

void VivarHeader::Update() {
    if (platform::FrameClock::Get().frameCount() % FRAMES_PER_UPDATE != 0)
        return;
    _coinsPerMin->Update();
    const bool isGroova = Core::accountant->IsGroova();
    if (isGroova && !groovaBall)
        ShowParty();
    else if (!isGroova && groovaBall)
        HideParty();
}

void VivarHeader::ShowParty() {
    _groovaTimer->Update();
    AddChild(_groovaTimer);
    groovaBall = Place<GroovaBall>(this, {0, BALL_RAISED_Y}, true);
    Tweens::To(groovaBall, SLIDE_DURATION).y(0).backOut();
    // The return slide from the last party may still be running, and would carry the cards back to
    // 0.
    Tweens::Kill(cardContainer);
    cardContainer->SetY(-18);
}

void VivarHeader::HideParty() {
    RemoveChild(_groovaTimer);
    Tweens::To(groovaBall, SLIDE_DURATION).y(BALL_RAISED_Y).removeWhenComplete();
    // The container keeps the ball until its slide ends. Clearing the reference now lets a new
    // party make its own ball meanwhile.
    groovaBall = nullptr;
    Tweens::To(cardContainer, SLIDE_DURATION).y(0);
}
