/*
 * Flies one coin to its readout and books its value. Each update steers it until it arrives;
 * landing then stops the updates, fades the coin out and credits it. Credit can also be called in
 * mid-air, and its flag keeps the landing from paying a second time.
 */
#include "game/ui/effects/FlyCoin.h"

#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"

// The base is initialized before _burst, so the burst is still there to be read for the element
// name and is moved only afterwards.
FlyCoin::FlyCoin(Vector2 goalPos, std::shared_ptr<Burst> burst)
    : HomingSprite(burst->isGlim ? "Collectibles/TipCoinGlim1"
                                 : "Collectibles/TipCoin" + std::to_string(burst->coinValue),
                   goalPos),
      _burst(std::move(burst)) {
    ListenForUpdate({this, &FlyCoin::HandleUpdate});
}

void FlyCoin::Credit() {
    if (std::exchange(_isCredited, true))
        return;
    if (_burst->isGlim)
        Core::accountant->ModifyGlim(_burst->coinValue, _burst->source);
    else
        Core::accountant->ModifyCoins(_burst->coinValue, _burst->source);
}

void FlyCoin::HandleUpdate() {
    if (Steer())
        Land();
}

void FlyCoin::Land() {
    constexpr int COINS_PER_SOUND = 5;
    RemoveListenForUpdate();
    Tweens::To(this, 0.3f).scaleXY(scale() * 2).alpha(0).removeWhenComplete();
    Credit();
    // The count is tested before it goes up, so the 1st, 6th and 11th coin to land make the sound.
    if (_burst->numCompleted.value++ % COINS_PER_SOUND == 0)
        _burst->isGlim ? FXPlayer::DoGlimBurst() : FXPlayer::DoCoinBurst();
}
