/*
 * Runs the park while it is shown: builds the layers and the strip of lots, scrolls across them
 * and lets the crowd talk. In each update the scroller moves first and the layers are placed from
 * its scrollX; bubbles, mode, managers, spring and arrival check follow and see the new position.
 * The scroller's signal leads to StreamLots, which passes the scroll position on to the strip.
 * Refresh rebuilds the strip without leaving the section, while Destroy clears it and gives back
 * the nodes shared through Core.
 */
#include "game/park/VivarSection.h"

#include "framework/scene/FStage.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/cards/InfoManager.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/lots/Lot.h"
#include "game/park/lots/habitat/PenLotData.h"
#include "game/park/lots/travel/TravelLot.h"
#include "game/park/party/GroovaLayer.h"
#include "game/park/strip/StripScroller.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "platform/Input.h"

using namespace Config;

VivarSection::VivarSection(const SectionData& sectionData)
    : Section(SectionType::Vivar),
      visitorArea(Make<EntityArea>()),
      footerContainer(Make<FContainer>()),
      crowd(visitorArea),
      _strip(*this),
      _scroller(Make<StripScroller>(*this)),
      _groovaContainer(Make<FContainer>()),
      _ambience(FXPlayer::StartCrowdLoop()) {
    instance = this;
    AddLayers();
    // Fills the strip and sets the lot indices, so it has to run before a start lot is chosen.
    SetupData();
    UpdateVivarMode(0);

    AddChild(Core::toastManager);
    Core::toastManager->Activate();

    // Connected before the first jump, so that a scroll signalled during the jump already reaches
    // StreamLots.
    _scroller->SignalScroll = {this, &VivarSection::StreamLots};
    const auto* command = std::get_if<VivarSectionCommand>(&sectionData);
    // Without a VivarSectionCommand in the data the park opens at the entrance. A command's
    // function is given this section, and can read the indices that SetupData has just set.
    GoToLot(command ? command->startIndexFunc(*this) : entranceIndex, true);
    ListenForUpdate({this, &VivarSection::HandleUpdate});
    EnableWheel();

    // The park opens at a pad only when the player is back from a trip.
    if (auto* pad = GetLot<TravelLot>(activeLotIndex()))
        pad->FlyAircraftDown();

    Tutor::HandleVivarSectionStart();
}

void VivarSection::AddLayers() {
    for (FNode* layer :
         std::initializer_list<FNode*>{worldContainer, _groovaContainer, bubbleContainer, footerContainer, touchTop})
        AddChild(layer);
    bubbleContainer->SetShouldSortByZ(true);

    worldContainer->AddChild(visitorArea);
    visitorArea->SetPosition(LOT_X, LOT_Y);
    visitorArea->worldX = LOT_X;
    visitorArea->debugRectColor = {0, 0, 1};
    visitorArea->bounds.y = 3;
    visitorArea->bounds.height = LOT_VISIBLE_HEIGHT;

    _groovaContainer->SetY(LOT_Y);
    _groovaContainer->AddChild(groovaWorldContainer);
}

// The flag stops new tips, as UpdateMooBubbles passes it on in canTakeTips. Without it, a visitor
// could throw a coin after the last collection.
void VivarSection::PrepareToClose() {
    _isClosing = true;
    CollectAllTips();
}

void VivarSection::Destroy() {
    constexpr float AMBIENCE_FADE = 1;
    _scroller->Stop();
    _strip.Clear();
    visitorArea->Destroy();
    // The background stage is not part of this section, but PlaceLayers has been shifting it, so
    // it is put back to zero here.
    Core::backgroundStage->SetX(0);
    Retire();
    instance = nullptr;

    // The fade holds the sound until it is silent.
    if (const Ref<SoundSource> ambience = std::exchange(_ambience, nullptr))
        ambience->FadeTo(0, AMBIENCE_FADE);

    Core::toastManager->Deactivate();
    RemoveChild(Core::toastManager);
}

bool VivarSection::HandleWheel(const FWheel& wheel) {
    return _scroller->Turn(wheel);
}

// An instant jump places the layers at once, so they are right before the next update. A slide
// leaves that to HandleUpdate, which places them as the scroller moves.
void VivarSection::GoToLot(int lotIndex, bool shouldGoInstantly) {
    if (shouldGoInstantly) {
        _scroller->JumpTo(lotIndex);
        PlaceLayers();
    } else {
        _scroller->SlideTo(lotIndex);
    }
}

void VivarSection::GoToPen(PenData* pen) {
    if (const int index = GetIndexOfPen(pen); index >= 0)
        GoToLot(index, false);
}

void VivarSection::GoToNearestSleepingPen() {
    const auto distanceTo = [this](int index) { return std::abs(index - activeLotIndex()); };
    std::optional<int> nearest;
    for (int i = 0; i < _strip.count(); i++) {
        const PenData* pen = PenLotData::PenOf(_strip.At(i));
        // The walk goes from left to right, so <= lets a later lot win a tie: with lot 5 active
        // and sleeping pens at 3 and 7, both are 2 away and 7 replaces 3.
        if (pen && pen->penMode() == PenMode::Sleeping && (!nearest || distanceTo(i) <= distanceTo(*nearest)))
            nearest = i;
    }
    if (nearest)
        GoToLot(*nearest, false);
}

void VivarSection::Refresh() {
    // This and the scroll position are read before the rebuild, which can change both the indices
    // and the scroll.
    const bool hasArrived = _previousActiveLotIndex == activeLotIndex();
    const float formerScrollX = scrollX();
    _strip.BeginRebuild();
    crowd.Clear();
    SetupData();
    const LotStrip::Moved moved = _strip.EndRebuild(activeLotIndex());
    // A lot in view that only has a new index is no arrival; its neighbour in its place is one.
    _previousActiveLotIndex = hasArrived && moved.isSameLot ? moved.index : -1;
    _scroller->FollowLot(moved.index);
    // Nothing on the screen has moved, so the mirror ball must not swing.
    _spring.Shift(formerScrollX - scrollX());
    // Streams and updates right away, so that the rebuilt strip has its lots and layers in place
    // without waiting for the next update.
    StreamLots();
    HandleUpdate();
}

void VivarSection::RemoveAndReplaceLot(Lot* lot, bool shouldDoParticles) {
    // A null result means that nothing was replaced, so neither sound nor particles follow.
    const Lot* newLot = _strip.Replace(lot);
    if (!newLot || !shouldDoParticles)
        return;
    FXPlayer::PenFinishedConstruction();
    // The box leaves one tile free at the left and right, and one above the walkway and below the
    // top, hence the two tiles taken off its width and height.
    Core::sectionEffectManager->ShowParticleBox(newLot, {LOT_X + TILE_WIDTH, LOT_Y + WALKWAY_HEIGHT + TILE_HEIGHT,
                                                         LOT_WIDTH - 2 * TILE_WIDTH,
                                                         LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT - 2 * TILE_HEIGHT});
}

int VivarSection::activeLotIndex() const {
    return _scroller->activeLotIndex();
}

float VivarSection::scrollX() const {
    return _scroller->scrollX();
}

bool VivarSection::IsLotOfKind(int index, LotKind kind) const {
    const LotData* lotData = _strip.At(index);
    return lotData && lotData->kind == kind;
}

int VivarSection::GetIndexOfPen(const PenData* pen) const {
    // A null pen skips the loop and gives -1. Otherwise it could match a lot for which PenOf finds
    // no pen.
    for (int i = 0; pen && i < _strip.count(); i++) {
        if (PenLotData::PenOf(_strip.At(i)) == pen)
            return i;
    }
    return -1;
}

void VivarSection::HandleUpdate() {
    _scroller->Update();
    PlaceLayers();
    UpdateMooBubbles();
    UpdateVivarMode(PEN_MODE_TRANSITION_DURATION);

    Core::infoManager->Update();
    Core::incidentManager->Update();

    _spring.Follow(worldContainer->x(), platform::Input::Get().tiltX);
    NoticeArrival();
}

void VivarSection::StreamLots() {
    _strip.Stream(scrollX());
}

// The bars move a screen width for each lot width. At scrollX = 2 * LOT_WIDTH the world stands at
// -2 * LOT_WIDTH and the footer at -2 * WIDTH, so both show index 2.
void VivarSection::PlaceLayers() {
    // A node that is placed is redrawn with all that it holds, so a strip at rest is left alone.
    const float worldX = -scrollX();
    if (worldX == worldContainer->x())
        return;
    for (FNode* layer :
         std::initializer_list<FNode*>{worldContainer, Core::backgroundStage, bubbleContainer, groovaWorldContainer})
        layer->SetX(worldX);
    // A control bar is a screen wide, and the bars do not follow the rubber band past either end.
    footerContainer->SetX(-std::clamp(scrollX(), 0.0f, LotLeft(endIndex)) * WIDTH / LOT_WIDTH);
}

void VivarSection::UpdateMooBubbles() {
    if (!crowd.CountDownToBubble())
        return;
    // The countdown has already restarted here, so if the active lot is not live this turn passes
    // in silence. The saying is a callback because Speak needs it in only one branch; it is called
    // before Speak returns, so the captured pointer is not kept.
    if (const Lot* lot = GetLot<Lot>(activeLotIndex()))
        crowd.Speak(
            {.lotIndex = lot->index, .isPenAsleep = lot->IsPenAsleep(), .canTakeTips = !_isClosing, .getSaying = [lot] {
                 return lot->GetVisitorSaying();
             }});
}

void VivarSection::UpdateVivarMode(float duration) {
    const VivarMode mode = CurrentVivarMode();
    if (std::exchange(_vivarMode, mode) == mode)
        return;
    // The other branch dereferences _groovaLayer, which is set only on a change to Groova. It
    // relies on every other change being one that leaves Groova.
    if (mode == VivarMode::Groova)
        _groovaLayer = _groovaContainer->AddNew<GroovaLayer>();
    else
        std::exchange(_groovaLayer, nullptr)->Close();

    for (Lot* lot : GetVisibleLots<Lot>())
        lot->SetVivarMode(mode, duration);
    visitorArea->GoToMode(mode, duration);
}

void VivarSection::NoticeArrival() {
    // The active lot changes as soon as a slide sets out, so the nearest lot is checked as well. A
    // slide from lot 2 to lot 6 is reported once, when 6 is the nearest, and not at the lots
    // between.
    if (_previousActiveLotIndex == activeLotIndex() || _scroller->nearestLotIndex() != activeLotIndex())
        return;
    _previousActiveLotIndex = activeLotIndex();
    Tutor::HandleActiveLotChange();
}
