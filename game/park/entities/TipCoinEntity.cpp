/*
 * Runs a tip from the hand to its payout. The constructor starts a tween that drives SetFlight
 * from 0 to 1, and its end starts a second one that settles the scale. Update counts down from
 * creation, so the flight uses up part of the coin's time and a coin can be tapped in the air. A
 * tap pays through Collect, while running out of time removes the coin unpaid.
 */
#include "game/park/entities/TipCoinEntity.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/CoinType.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"
#include "game/park/entities/ParkView.h"
#include "game/ui/effects/EffectManager.h"

namespace {

constexpr float PEAK_HEIGHT = 30;
constexpr float TOUCH_MARGIN = 5;
constexpr int FINGERS_WATCHED = 5;
constexpr float BLINK_PERIOD = 0.2f;

// The colours for the tinted half of a blink; the other half is white.
struct Blink {
    Color early;
    /// In the last quarter of the coin's time.
    Color late;
};
constexpr Blink COIN_BLINK{{0.9f, 0.9f, 0.6f}, {0.9f, 0.6f, 0.2f}};
constexpr Blink PREMIUM_BLINK{{0.7f, 0.85f, 0.95f}, {0.5f, 0.7f, 0.9f}};

} // namespace

TipCoinEntity::TipCoinEntity(const CoinType* coinType, EntityArea* area, float startX, float startY, float targetX,
                             float targetY)
    : Entity(area, startX, startY),
      coinType(coinType),
      _coinContainer(AddPart<FContainer>(area->sortYContainer)),
      _coinSprite(_coinContainer->AddNew<FSprite>(fmt::format("Collectibles/TipCoin{}", coinType->name))),
      _shadowSprite(AddPart<FSprite>(area->shadowContainer, "Collectibles/TipCoinShadow")),
      _start{startX, startY},
      _target{targetX, targetY},
      _timeUntilDead(Config::TIP_COIN_DURATION) {
    _coinSprite->SetAnchorY(0.12f);
    const Rect& coin = _coinSprite->localRect();
    // The margin is added on both sides, so width and height grow by 10.
    _touchRect = {coin.x - TOUCH_MARGIN, coin.y - TOUCH_MARGIN, coin.width + 2 * TOUCH_MARGIN,
                  coin.height + 2 * TOUCH_MARGIN};
    _shadowSprite->SetAlpha(0.15f);
    _shadowSprite->SetWidth(1.1f * coin.width);
    _shadowSprite->SetScaleY(0.5f);

    // Puts the coin at its start, edge on, before the tween's first step.
    SetFlight(0);
    Tweens::To(this, 0.5f)
        .floatProp(&TipCoinEntity::flight, &TipCoinEntity::SetFlight, 1)
        .onComplete(this, &TipCoinEntity::HandleLanded);
}

void TipCoinEntity::SetFlight(float flight) {
    // Must be stored before SetScaleRatio, which takes the coin's width from it. Halfway the arc
    // is 1: the coin is 30 up, its ratio is 1.1 and its width 0.5 / 1.1, about 0.45.
    _flight = flight;
    const float arc = 4 * flight * (1 - flight);
    SetPosition(Lerp(_start, _target, flight));
    _coinSprite->SetY(arc * PEAK_HEIGHT);
    SetScaleRatio(arc * 0.2f + 0.9f);
}

float TipCoinEntity::scaleRatio() const {
    return _coinSprite->scaleY();
}

// The coin leaves the hand edge on and turns to face the viewer as it flies.
void TipCoinEntity::SetScaleRatio(float scaleRatio) {
    _coinSprite->SetScaleX(_flight / scaleRatio);
    _coinSprite->SetScaleY(scaleRatio);
}

void TipCoinEntity::HandleLanded() {
    // The flight ends at a ratio of 0.9. The coin springs from there to 1, a little past it on the
    // way.
    Tweens::To(this, 0.4f).floatProp(&TipCoinEntity::scaleRatio, &TipCoinEntity::SetScaleRatio, 1).backOut();
}

void TipCoinEntity::Update() {
    _coinSprite->SetColor(BlinkColor());
    _coinContainer->SetPosition(x, y);
    _shadowSprite->SetPosition(x, y);

    _timeUntilDead -= DeltaTime();
    // The tap is looked at first, so one in the coin's last frame still pays.
    if (TakeTap())
        Collect();
    else if (_timeUntilDead <= 0)
        entityArea->RemoveEntity(this);
}

Color TipCoinEntity::BlinkColor() const {
    // The shared clock keeps all coins blinking in step. At 0.45 s the remainder is 0.05, which is
    // tinted; at 0.55 s it is 0.15, which is white.
    if (std::fmod(platform::FrameClock::Get().time(), BLINK_PERIOD) >= BLINK_PERIOD / 2)
        return Color::white;
    const Blink& blink = IsPremium() ? PREMIUM_BLINK : COIN_BLINK;
    return _timeUntilDead > Config::TIP_COIN_DURATION / 4 ? blink.early : blink.late;
}

bool TipCoinEntity::TakeTap() const {
    // Without a park on show the loop never runs, and no tap is taken.
    for (int i = 0; ParkView::current && i < FINGERS_WATCHED; i++) {
        FTouchSlot& slot = *Vexlo::touchManager->GetTouchSlot(i);
        if (slot.didJustBegin && ParkView::current->IsTouchedBy(slot) &&
            _touchRect.Contains(_coinSprite->GetLocalTouchPosition(slot.touch))) {
            slot.Cancel();
            return true;
        }
    }
    return false;
}

bool TipCoinEntity::IsPremium() const {
    // A negative worth marks the premium kind.
    return coinType->coins < 0;
}

void TipCoinEntity::Collect() {
    if (!isAdded())
        return;

    FXPlayer::Tip_Collect(coinType);
    // The place is worked out while the coin is still in the area, as removal comes last.
    const Vector2 start = _coinSprite->LocalToOther({}, Core::sectionEffectManager);
    // A coin worth 5 gives 15 particles; from a worth of 40 on it is 50.
    const int particleCount = IsPremium() ? 30 : std::min(50, coinType->coins + 10);
    const char* particle = IsPremium() ? "Collectibles/Glim1" : "Collectibles/TipCoin1";
    Core::sectionEffectManager->ShowParticleBurst(start, particleCount, particle, coinType->particleColors);
    Core::popupEffectManager->DoCoinBurst(start, coinType->coins, IsPremium() ? "vivarTipGlim" : "vivarTipCoins");
    entityArea->RemoveEntity(this);
}
