/*
 * Shows the reward for a rescued animal and settles what becomes of it. The constructor reveals
 * the token's animal, builds the artwork and titles, grants the XP, then picks one of three
 * set-ups from the state of the animal's pen. Two of them change the park at once and leave a
 * single button to confirm, while the third changes nothing until the player taps. The tap
 * handlers end in Close, which fades the popup and hands control back to the page. _undecidedBar
 * ties these parts together: when it is set, the animal has still to be released or held.
 */
#include "game/rescue/overlays/RewardPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/PenData.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/rescue/RegionSkin.h"
#include "game/rescue/ScratchPage.h"
#include "game/rescue/board/TokenAnimal.h"
#include "game/rescue/board/Tokens.h"
#include "game/services/scores/LeaderboardManager.h"
#include "game/ui/bars/AniLevelBars.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/CircularParticleSystem.h"
#include "game/ui/widgets/DisconnectButtons.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"

#include <fmt/format.h>

namespace {

constexpr int XP_PER_RESCUE = 5;
constexpr float REWARD_POP_TIME = 0.4f;
constexpr Vector2 CENTER{0, -3};
constexpr Vector2 LEVEL_BAR_POSITION{0, -39};
constexpr float BUTTON_Y = -73;

void ShowSpacePenIsFull(const AnimalData* animal) {
    const std::string message =
        fmt::format("Sorry, you already have\n{} Space Pen {}!\n\nThat's the maximum allowed\nof a single animal type.",
                    Config::MAX_HELD_ANIMALS, animal->titlePlural);
    Core::popupManager->Show<AlertPopup>("Full of " + animal->titlePlural, message, 128.0f, CanCancel::No);
}

} // namespace

RewardPopup::RewardPopup(ScratchPage* scratchPage, AnimalToken* mainToken)
    : _scratchPage(scratchPage), _mainToken(mainToken), _animal(mainToken->animal) {
    mainToken->tokenAnimal->Reveal();
    AddBackdrop();
    AddTitles();
    // XP is granted on opening, whichever set-up follows, so the later choice between releasing
    // and holding has no effect on it.
    Core::playerData->IncreaseXP(XP_PER_RESCUE);

    // No pen at all counts as room, so the first animal of a kind takes the add path. A pen one
    // short of MAX_ANIMALS_PER_PEN still takes this animal. Once the pen has reached the limit,
    // the quest checks decide between a choice and a plain release.
    PenData* pen = Core::vivarData->GetPenForAnimal(_animal);
    if (!pen || pen->count < Config::MAX_ANIMALS_PER_PEN)
        SetUpAdd(pen);
    else if (Core::questManager->canQuest && Core::questManager->CheckAnimalQuestable(_animal))
        SetUpReleaseOrHold();
    else
        SetUpRelease();
    FXPlayer::RewardPopupOpen(0.3f);
}

void RewardPopup::AddBackdrop() {
    // The particles are placed before the region's artwork so that they lie behind it. Both pop in
    // with the same delay and so appear as one.
    _rewardPS = Place<CircularParticleSystem>(this, CENTER, _animal->bigElement(), 65.0f, 0.5f, 100.0f, 70.0f, 35);
    _rewardPS->shouldRotate = true;
    _rewardPS->particleDef.startColor = {1, 1, 1, 0.5f};
    _rewardPS->particleDef.endColor = {1, 1, 1, 0};
    _rewardPS->SetShader(FShader::Additive);
    PopIn(_rewardPS, REWARD_POP_TIME, 0.3f);
    PopIn(Place<FSprite>(this, CENTER, RegionSkin(_animal->region, "RewardPopup")), REWARD_POP_TIME, 0.3f);
}

void RewardPopup::AddTitles() {
    const RegionTheme& theme = _animal->region->theme;
    auto* heading = Place<DualLabel>(this, {0, 63.5f}, KJFonts::MEDIUM_BOLD,
                                     "YOU RESCUED " + ToUpper(_animal->titleArticle), theme.lightTextColor);
    PopIn(heading, REWARD_POP_TIME, 0.5f);
    auto* title =
        Place<DualLabel>(this, {0, 50}, KJFonts::MEDIUM_BOLD, ToUpper(_animal->title) + "!", theme.whiteTextColor);
    title->shadowLabel->SetY(-0.5f);
    // The last argument is the scale the title grows to, smaller for long titles so that they take
    // up less width.
    PopIn(title, REWARD_POP_TIME, 0.6f, _animal->hasLongTitle ? 1.5f : 2);
}

// pen is null for the first animal of its kind. The animal is added now rather than on the tap, so
// the button's handler has just a sound to play and the popup to close. The tutorial waits until
// the bar has popped in and been told to show its change.
void RewardPopup::SetUpAdd(PenData* pen) {
    auto* bar = AddNew<AniSingleLevelBar>(pen, true);
    Core::vivarData->AddAnimalToVivar(_animal);
    PopInLevelBar(bar, {bar, [bar, animal = _animal] {
                            bar->Show();
                            if (bar->IsLevelUp())
                                Tutor::DoLevelUpAnimalTutorial(animal);
                        }});

    auto* button =
        Place<SimpleButton>(this, {0, BUTTON_Y}, "ADD TO VIVAR", 80.0f, 30.0f, SimpleButtonColor::Green, TapOn::Press);
    button->SignalTap.Connect(this, &RewardPopup::HandleAddTap);
    PopInButton(button, bar->IsLevelUp());
}

void RewardPopup::SetUpRelease() {
    // The button comes first, so the coin amount is read before FreeAnimal changes the animal's
    // record. The coins themselves are paid in HandleDonateTap.
    SimpleButton* button = AddReleaseButton(0);
    auto* bar = AddNew<AniFreedomLevelBar>(_animal, _animal->GetFreedCount(), LevelBarMode::Animated);
    FreeAnimal();
    PopInLevelBar(bar, {bar, [bar] {
                            bar->Show();
                            if (bar->IsLevelUp())
                                Tutor::GiveTrophyGroova(bar->animal, bar->newTrophy);
                        }});
    PopInButton(button, bar->IsLevelUp());
}

// Frees nothing yet. The blinking bar is kept in _undecidedBar, which later tells HandleDonateTap
// that the release is still to be done.
void RewardPopup::SetUpReleaseOrHold() {
    _undecidedBar = AddNew<AniFreedomLevelBar>(_animal, _animal->GetFreedCount(), LevelBarMode::Blinking);
    PopInLevelBar(_undecidedBar, {this, [this] {
                                      // The buttons start to appear at 0.7 s, but the bar is not
                                      // done until 0.5 + 0.4 = 0.9 s. A quick tap can therefore
                                      // close the popup first, and Close clears _undecidedBar.
                                      if (_undecidedBar)
                                          _undecidedBar->Show();
                                  }});
    PopInButton(AddReleaseButton(32), false);

    auto* button = Place<SimpleButton>(this, {-31, BUTTON_Y}, "PREP FOR\nSPACE", 62.0f, 30.0f, SimpleButtonColor::Pink,
                                       TapOn::Press);
    button->SignalTap.Connect(this, &RewardPopup::HandleSendToSpaceTap);
    PopInButton(button, false);
}

void RewardPopup::PopInLevelBar(FNode* levelBar, OneShot<> onShown) {
    levelBar->SetPosition(LEVEL_BAR_POSITION);
    PopIn(levelBar, REWARD_POP_TIME, 0.5f).onComplete(std::move(onShown));
}

SimpleButton* RewardPopup::AddReleaseButton(float x) {
    // Kept in a field so that the amount on the label is the amount paid on the tap.
    _freedomCoins = _animal->GetFreedomCoins();
    auto* button =
        Place<SimpleButton>(this, {x, BUTTON_Y}, "RELEASE", 62.0f, 30.0f, SimpleButtonColor::Green, TapOn::Press);
    const std::string gain = "+" + KJUtils::Commafy(_freedomCoins) + KJFonts::COIN_WITH_SPACE;
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, gain, KJColors::LIGHT_YELLOW), 4, -4.5f);
    button->SignalTap.Connect(this, &RewardPopup::HandleDonateTap);
    return button;
}

// Holds the button back while a level-up is celebrated: it starts at 0.7 s normally and at 0.7 +
// 0.9 = 1.6 s after a level-up.
void RewardPopup::PopInButton(SimpleButton* button, bool didLevelUp) {
    constexpr float TIME_TO_CELEBRATE = 0.9f;
    PopIn(button, REWARD_POP_TIME, 0.7f + (didLevelUp ? TIME_TO_CELEBRATE : 0));
}

void RewardPopup::HandleAddTap() {
    FXPlayer::AddAnimalToVivar();
    Close(0);
}

void RewardPopup::HandleDonateTap() {
    FXPlayer::DonateAnimalTap();
    Core::accountant->ModifyCoins(_freedomCoins, "freeAnimal");
    // Without an undecided bar, SetUpRelease has already freed the animal. Freeing it here as well
    // would count it twice.
    if (!_undecidedBar) {
        Close(0);
        return;
    }
    // Must be read before FreeAnimal, which changes the count. With one animal to go to
    // MAX_FREED_ANIMALS the bar still grows. At the maximum there is nothing to animate, so the
    // popup closes without a delay.
    const bool willBarGrow = _animal->GetFreedCount() < Config::MAX_FREED_ANIMALS;
    FreeAnimal();
    if (willBarGrow) {
        if (_undecidedBar->IsLevelUp())
            Tutor::GiveTrophyGroova(_animal, _undecidedBar->newTrophy);
        _undecidedBar->StopBlinking();
        _undecidedBar->ForceShow();
    }
    // The 0.7 s leave time to see the bar grow before the popup fades.
    Close(willBarGrow ? 0.7f : 0);
}

void RewardPopup::HandleSendToSpaceTap() {
    // When the hold is refused, the popup stays open with its buttons connected, so the player can
    // still release the animal.
    if (!Core::questManager->HoldAnimal(_animal)) {
        ShowSpacePenIsFull(_animal);
        return;
    }
    // The bar is set here, because SetUpReleaseOrHold makes both it and this button. It has to be
    // used before Close, which clears it.
    _undecidedBar->StopBlinking();
    FXPlayer::SendToSpaceTap();
    Close(0);
}

void RewardPopup::FreeAnimal() {
    _animal->Free();
    // The total is read after Free, so that the submitted figure includes this animal.
    LeaderboardManager::SubmitFreedAnimals(Core::vivarData->GetVivarFreedCount());
}

// Disconnecting comes first because the popup stays on screen during the delay and the fade, when
// a second tap could pay the coins again. The token moves into the popup so that its figure
// shrinks and fades along with it. The removal hangs on the alpha tween: with a delay of 0.7 the
// popup is gone after 0.7 + 0.4 = 1.1 s.
void RewardPopup::Close(float delay) {
    DisconnectButtons(this);
    _undecidedBar = nullptr;
    _mainToken->MoveInto(this);
    _scratchPage->LiftTint(delay, {_scratchPage.get(), &ScratchPage::HandleRewardClose});
    Tweens::To(_rewardPS, 0.25f).scaleXY(0).delay(delay);
    Tweens::To(this, 0.4f).scaleXY(0.7f).backIn().delay(delay);
    Tweens::To(this, 0.4f).alpha(0).delay(delay).removeWhenComplete();
}
