/*
 * Keeps the vehicle on the pad in step with the player's destination and runs its take-off and
 * landing. A subclass calls SetPad once its ground is laid; from then on HandleUpdate compares the
 * stored destination with the one on show and swaps the vehicle when they differ. AskToStartRescue
 * puts the question, and its OK button leads to StartTrip, which in turn calls FlyAircraftUp on
 * the lot.
 */
#include "game/park/lots/travel/TravelLot.h"

#include "framework/qv/QVRandom.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/park/props/LampEntity.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"

using namespace Config;

namespace {

constexpr float TAKE_OFF_DURATION = 1.2f;
constexpr float LANDING_DURATION = 2.4f;

void ShowPuff(const FNode* node) {
    static constexpr Color COLORS[] = {Color::white, {1, 0.92f, 0.016f}};
    EffectManager* effects = Core::sectionEffectManager;
    effects->ShowParticleBurst(effects->OtherToLocal(node, {}), 25, "Extra/Particle_Lumpy", COLORS);
}

AlertPopup* MakeTripQuestion(const RegionData* region) {
    const std::string cost = KJUtils::Commafy(region->GetExploreCost());
    const char* title = region->isSpaceRegion ? "Go on a moon rescue?" : "Go on a rescue?";
    const char* purpose = region->isSpaceRegion ? "space coins to\nrescue" : "coins to rescue\n";
    return Make<AlertPopup>(title, fmt::format("Spend {} {} from the {} region?", cost, purpose, region->title), 90.0f,
                            CanCancel::Yes);
}

} // namespace

void TravelLot::SetPad(Vector2 padCenter) {
    // The centre must be stored first, since FollowDestination places the vehicle by it.
    _padCenter = padCenter;
    FollowDestination();
}

void TravelLot::AddPeople(WorkerType workerType, const SayingPool& workerSayings) {
    AddVisitorProp<LampEntity>(5, WALKWAY_HEIGHT);
    AddWalkwayVisitors();
    AddWorkers(workerType, QVRandom::Range(3, 7), workerSayings);
}

void TravelLot::HandleUpdate() {
    EnclosedLot::HandleUpdate();
    FollowDestination();
}

void TravelLot::FollowDestination() {
    // From none to A a vehicle appears silently; from A to B the old one goes in a puff and the
    // new one comes with a sound; from A to none just the puff remains. An unchanged destination
    // ends here, which makes the call cheap enough for each update.
    const RegionData* oldRegion = std::exchange(_region, DestinationOf(_travel));
    if (oldRegion == _region)
        return;

    // The local reference keeps the old entity alive for the puff and the removal, although the
    // member is already cleared.
    if (const Ref<AircraftEntity> oldEntity = std::exchange(_aircraftEntity, nullptr)) {
        ShowPuff(oldEntity->aircraft);
        entityArea->RemoveEntity(oldEntity);
    }
    if (!_region)
        return;
    const AircraftData* data = &_region->aircraft;
    _aircraftEntity =
        entityArea->Spawn<AircraftEntity>(data, entityArea, _padCenter.x + data->xOffset, _padCenter.y + data->yOffset);
    if (oldRegion)
        FXPlayer::FlyAircraftDown(data);
}

void TravelLot::AskToStartRescue() const {
    if (!_region)
        return;
    AlertPopup* alert = MakeTripQuestion(_region);
    alert->needsCoinsLabel = alert->belongsToPark = true;
    alert->okButton->canTapWhileDisabled = true;
    // The callbacks capture the way and the region by value, so the trip paid for is the one the
    // question named, even if the destination changes meanwhile. This check also meets StartTrip's
    // condition that the player can pay.
    alert->okButton->SetEnableCheck(
        {alert, [travel = _travel, region = _region] { return FundsFor(travel) >= region->GetExploreCost(); }});
    // OK stays tappable while disabled, so a player short of funds gets the matching alert instead
    // of no answer.
    alert->okButton->SignalDisabledTap.Connect(alert, [travel = _travel] { ShowNeedsFundsFor(travel); });
    alert->OnOk([region = _region] { StartTrip(region); });
    Core::popupManager->ShowPopup(alert);
}

void TravelLot::FlyAircraftUp() {
    if (!_aircraftEntity)
        return;
    Aircraft* aircraft = _aircraftEntity->aircraft;
    // A landing may still be under way, and its tween would pull the altitude and flyAmount the
    // other way. The climb starts from wherever the vehicle is.
    Tweens::Kill(aircraft);
    Tweens::To(aircraft, TAKE_OFF_DURATION).y(ceiling()).floatProp(&Aircraft::flyAmount, 1).quadIn();
    FXPlayer::FlyAircraftUp(aircraft->data);
}

void TravelLot::FlyAircraftDown() {
    if (!_aircraftEntity)
        return;
    Aircraft* aircraft = _aircraftEntity->aircraft;
    Tweens::Kill(aircraft);
    // A landing starts out of sight, whatever the altitude was before. In a lot 300 high with the
    // pad at 120 that is 180 up. As flyAmount falls to 0 together with the altitude, a rocket's
    // flames end at touchdown.
    aircraft->SetY(ceiling());
    aircraft->flyAmount = 1;
    Tweens::To(aircraft, LANDING_DURATION).y(0).floatProp(&Aircraft::flyAmount, 0).quadOut();
    FXPlayer::FlyAircraftDown(aircraft->data);
}
