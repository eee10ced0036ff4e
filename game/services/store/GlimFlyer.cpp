/*
 * Flies coins to the piggy bank. Each coin waits unseen, appears at its source, steers home and
 * reports its arrival to the mini view once. A coin taken off the stage early, even one still
 * waiting, reports at that moment instead.
 */
#include "game/services/store/GlimFlyer.h"

#include "framework/qv/QVRandom.h"
#include "game/app/KJUtilsScreens.h"
#include "game/services/store/PiggyMiniView.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/effects/HomingSprite.h"
#include "platform/FrameClock.h"

namespace {

class FlyGlim final : public HomingSprite {
public:
    FlyGlim(PiggyMiniView* piggyView, FNode* source, float waitTime)
        : HomingSprite("Collectibles/TipCoinGlim1", {}), _piggyView(piggyView), _source(source), _waitTime(waitTime) {
        SetScale(0.5f);
        SetIsVisible(false);
        speed.x = QVRandom::Range(-0.3f, 0.3f);
        speed.y = QVRandom::Range(-0.3f, 0.3f);
        ListenForUpdate({this, &FlyGlim::HandleUpdate});
    }

private:
    void HandleUpdate() {
        constexpr float HORIZONTAL_PULL = 2;
        if (!_hasStarted) {
            _waitTime -= platform::FrameClock::Get().deltaTime();
            if (_waitTime > 0)
                return;
            Start();
        }
        if (Steer(HORIZONTAL_PULL)) {
            // Reported before the removal, which itself calls `Hit(true)` and would otherwise
            // count the coin as cut short.
            Hit(false);
            RemoveFromContainer();
        }
    }

    void Start() {
        _hasStarted = true;
        SetIsVisible(true);
        // The source may be gone or off the stage after the wait; the coin then starts from where
        // it already is.
        if (_source && _source->isOnStage())
            SetPosition(KJUtils::GetGlobalOffset(_source, this));
    }

    void HandleRemovedFromStage() override {
        HomingSprite::HandleRemovedFromStage();
        Hit(true);
    }

    void Hit(bool isOffScreen) {
        // The exchange lets only the first call through, so a coin that lands and is then removed
        // counts once.
        if (std::exchange(_hasHit, true) || !_piggyView)
            return;
        // The bank never fills, with its fanfare, where the player cannot see it.
        if (!isOffScreen || StoreManager::GetPiggyGlim() != StoreManager::GetPiggyCap() - 1)
            _piggyView->AddGlim(isOffScreen);
    }

    Weak<PiggyMiniView> _piggyView;
    Weak<FNode> _source;
    float _waitTime;
    bool _hasStarted = false;
    bool _hasHit = false;
};

} // namespace

GlimFlyer::GlimFlyer(PiggyMiniView* piggyView) : _piggyView(piggyView) {}

void GlimFlyer::CreateGlim(FNode* source, float delay, int animalIndex, int innerIndex) {
    // Animal 2, inner coin 3 and no delay: 1.2 + 0.6 + 0.24 = 2.04 seconds.
    const float waitTime =
        delay + 1.2f + static_cast<float>(animalIndex) * 0.3f + static_cast<float>(innerIndex) * 0.08f;
    AddNew<FlyGlim>(_piggyView, source, waitTime);
}
