/*
 * Builds the page of a trip and decides how the trip goes on when the attempts run out.
 * `UpdateCollected` is the hub: it does nothing until play is uninterrupted, no attempt is left
 * and no collection is pending, and then leads to an offer of more attempts or to the summary.
 * `_phase` keeps it from deciding twice. Overlays share one tint, which `Block` puts in place and
 * `LiftTint` takes away. `Show` has to run before anything else here, since it creates the nodes
 * that the other methods use.
 */
#include "game/rescue/ScratchPage.h"

#include "framework/buttons/FButton.h"
#include "framework/core/FCamera.h"
#include "framework/core/Vexlo.h"
#include "framework/core/VexloParams.h"
#include "game/app/Core.h"
#include "game/catalogue/RegionData.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/rescue/board/ChipGrid.h"
#include "game/rescue/overlays/GameOverPopup.h"
#include "game/rescue/overlays/OutOfAttemptsPopup.h"
#include "game/rescue/tabs/ScratchTopBar.h"
#include "game/rescue/tabs/TabStrip.h"
#include "game/ui/widgets/DisconnectButtons.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr int XP_PER_TRIP = 1;
/// The pause between the last attempt and the offer or the summary.
constexpr float OVERLAY_DELAY = 0.65f;

void FadeBackgroundTo(Color color, float delay) {
    FCamera* camera = Vexlo::instance->camera();
    Tweens::Kill(camera);
    Tweens::To(camera, 0.3f).colorProp(&FCamera::backgroundColor, color).delay(delay);
}

} // namespace

ScratchPage::ScratchPage(RegionData* region) : ScratchPage(region, ScratchData(*region, *Core::tipper)) {}

// The experience is earned by setting out, so it does not depend on how the trip ends.
ScratchPage::ScratchPage(RegionData* region, ScratchData board) : region(region), scratchData(std::move(board)) {
    Core::playerData->IncreaseXP(XP_PER_TRIP);
}

void ScratchPage::Show(float delay) {
    FadeBackgroundTo(region->theme.bgColor, delay);
    AddGrid(delay);
    const float tabsY = height / 2 - Config::SCRATCH_TOPBAR_HEIGHT - Config::SAFE_Y_TOP;
    _tabStrip = Place<TabStrip>(this, {0, tabsY}, region, scratchData);
    AddBlocker();
    _tokenContainer = AddNew<FContainer>();
    AddTopBar(delay);
}

void ScratchPage::AddGrid(float delay) {
    // Shifting the grid down by half of what the bars take centres it in the space that they
    // leave.
    const float takenAtTop = Config::SCRATCH_TOPBAR_HEIGHT + Config::SCRATCH_TAB_HEIGHT + Config::SAFE_Y_TOP;
    _grid = Place<ChipGrid>(this, {0, -takenAtTop / 2}, region);
    _grid->SignalChipTap = {this, &ScratchPage::HandleChipTap};
    _grid->Show(scratchData, delay);
}

void ScratchPage::AddBlocker() {
    _blockerContainer = AddNew<FContainer>();
    // The tint is made here but stays out of the scene until `Block` adds it.
    _blocker = Make<FButton>("Box");
    _blocker->sprite()->SetSize(width, height);
    _blocker->sprite()->SetColor(region->theme.bgColor);
}

void ScratchPage::AddTopBar(float delay) {
    // Starts one bar's height above the top of the page, from where the tween brings it into view.
    _topBar = Place<ScratchTopBar>(this, {0, height / 2 + Config::SCRATCH_TOPBAR_HEIGHT}, region, _scratchCount);
    Tweens::To(_topBar, 0.3f).y(height / 2 - Config::SAFE_Y_TOP).backOut().delay(delay);
}

void ScratchPage::Close() {
    // `After` ties its delays to the page and `LiftTint` ties its action to the tint, so these two
    // lines drop both kinds of pending action.
    Tweens::Kill(this);
    Tweens::Kill(_blocker);
    DisconnectButtons(this);
    // When another page follows, its `Show` has to come after this, because the later fade
    // replaces the earlier one.
    FadeBackgroundTo(Vexlo::instance->vexloParams().backgroundColor, 0);
    ExplorePage::Close();
}

void ScratchPage::After(float delay, OneShot<> action) {
    Tweens::To(this, delay).onComplete(std::move(action));
}

void ScratchPage::SetScratchCount(int scratchCount) {
    _scratchCount = scratchCount;
    _topBar->SetScratchCount(scratchCount);
    if (scratchCount == 0)
        _tabStrip->HideFoundAll();
}

void ScratchPage::UpdateCollected() {
    // Returning here loses nothing: collecting a token and closing the reward screen both call
    // this again.
    if (_phase != Phase::Playing || _scratchCount > 0 || _grid->IsCollectionPending())
        return;
    const bool hasFoundAllAnimals = animalsFound.size() == scratchData.animals.size();
    const bool isOfferPossible = Tutor::CanShowMoreAttemptsPopup();
    if (!hasFoundAllAnimals && _totalScratchesUsed < Config::SCRATCHES_MAX && isOfferPossible &&
        !Core::settingsData->toddlerModeOn) {
        ShowOOA();
        return;
    }

    // Set before any delay, so that a further call cannot start a second ending.
    _phase = Phase::Over;
    // With every animal and premium token collected there is nothing worth revealing. Coins left
    // under chips do not count.
    if (hasFoundAllAnimals && glimCollected == scratchData.glimTokenCount) {
        ShowGameOver(OVERLAY_DELAY);
        return;
    }
    Block(false);
    After(0.3f, {this, &ScratchPage::RevealAndShowGameOver});
    if (!isOfferPossible)
        AnnounceOutOfAttempts();
}

void ScratchPage::ShowOOA() {
    _phase = Phase::Offer;
    Block(false);
    FadeIn(_blocker, 0.3f, OVERLAY_DELAY, 0.95f);
    AddNew<OutOfAttemptsPopup>(this)->Show(OVERLAY_DELAY);
}

void ScratchPage::HandleOOAClose(int extraAttempts) {
    if (extraAttempts > 0) {
        _phase = Phase::Playing;
        SetScratchCount(_scratchCount + extraAttempts);
    } else {
        // There is no way back to `Playing` from here, so the summary opens once.
        _phase = Phase::Over;
        RevealAndShowGameOver();
    }
}

void ScratchPage::AnnounceOutOfAttempts() {
    auto* sign = _blockerContainer->AddNew<FSprite>("Explore/OutOfAttempts");
    PopIn(sign, 0.5f);
    Tweens::To(sign, 2).y(10);
    Tweens::To(sign, 0.5f).alpha(0).delay(1.5f).removeWhenComplete();
}

void ScratchPage::RevealAndShowGameOver() {
    _grid->Reveal();
    ShowGameOver(Config::ANIMAL_REVEAL_DURATION);
}

void ScratchPage::ShowGameOver(float delay) {
    // Also ends a `LiftTint` still under way, which would otherwise remove the tint from behind
    // the summary.
    Block(false);
    FadeIn(_blocker, 0.3f, delay);
    AddNew<GameOverPopup>(this)->Show(delay);
    _topBar->shouldBlink = false;
}

void ScratchPage::Block(bool shouldCoverTabs) {
    // The moved node lands just above the grid. Moving the tint's container there leaves the tabs
    // above it; moving the tabs there instead leaves them below the tint.
    AddChildAtIndex(shouldCoverTabs ? static_cast<FNode*>(_tabStrip) : _blockerContainer, GetChildIndex(_grid) + 1);
    Tweens::Kill(_blocker);
    _blocker->SetAlpha(0);
    // At the back of its container, so that a sign added there shows in front of the tint.
    _blockerContainer->AddChildAtBack(_blocker);
}

void ScratchPage::LiftTint(float delay, OneShot<> action) {
    Tweens::Kill(_blocker);
    Tweens::To(_blocker, 0.5f).alpha(0).delay(delay).onComplete(this, [this, action = std::move(action)] {
        // Removal comes before the action: if the action leads to `Block`, the tint that it puts
        // back has to stay.
        _blocker->RemoveFromContainer();
        action();
    });
}
