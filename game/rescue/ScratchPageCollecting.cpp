// From the tap on a chip to the animal's reward screen, or the coin's flight.

#include "framework/buttons/FButton.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/CoinType.h"
#include "game/rescue/ScratchPage.h"
#include "game/rescue/board/Chip.h"
#include "game/rescue/board/ChipGrid.h"
#include "game/rescue/board/TokenAnimal.h"
#include "game/rescue/board/Tokens.h"
#include "game/rescue/overlays/RewardPopup.h"
#include "game/rescue/tabs/ScratchTopBar.h"
#include "game/rescue/tabs/TabStrip.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/PopIn.h"

void ScratchPage::HandleChipTap(Chip* chip) {
    // A tap on a chip that is ready to collect costs no attempt, even when collecting by hand is
    // turned off.
    if (chip->canBeCollected()) {
        if (Config::CAN_MANUALLY_COLLECT_TOKENS)
            CollectToken(chip->token);
        return;
    }
    if (_scratchCount > 0) {
        FXPlayer::RescueTileTap();
        _totalScratchesUsed++;
        // The count drops before the token is handled, because `UpdateCollected`, at the end of
        // that, has to see 0 after the last attempt.
        SetScratchCount(_scratchCount - 1);
        chip->Uncover();
        HandleFoundToken(chip->token);
    } else {
        FXPlayer::OutOfScratches();
    }
    _topBar->PulseAttemptsNumber();
}

void ScratchPage::HandleFoundToken(Token* token) {
    if (auto* animalToken = dynamic_cast<AnimalToken*>(token))
        HandleFoundAnimal(animalToken);
    else if (auto* coinToken = dynamic_cast<CoinToken*>(token))
        HandleFoundCoin(coinToken);
    UpdateCollected();
}

void ScratchPage::HandleFoundAnimal(AnimalToken* token) {
    FXPlayer::RescueRevealAnimal(token->animal);
    const std::vector<AnimalToken*> pieces = _grid->GetUncoveredPieces(token->animal);
    _tabStrip->ShowPiecesFound(token->animal, static_cast<int>(pieces.size()));
    // With a pattern of four pieces, the first three finds update the tab and stop here; the
    // fourth makes the whole set collectable.
    if (std::ssize(pieces) < token->animal->tokenPattern.count)
        return;
    for (AnimalToken* piece : pieces)
        piece->chip->SetCanBeCollected(true);
    if (Config::SHOULD_ANIMALS_AUTO_COLLECT) {
        FXPlayer::CollectAnimalToken();
        // One piece is enough, as `CollectAnimalToken` gathers the others.
        CollectSoon(token);
    }
}

void ScratchPage::HandleFoundCoin(CoinToken* token) {
    FXPlayer::RescueRevealCoin(token->coinType);
    token->chip->SetCanBeCollected(true);
    if (token->isGlim())
        _tabStrip->ShowGlimFound();
    if (Config::SHOULD_COINS_AUTO_COLLECT)
        CollectSoon(token);
}

void ScratchPage::CollectSoon(Token* token) {
    // The captured `Ref` keeps the token alive through the delay.
    After(Config::AUTO_COLLECT_DELAY, {this, [this, token = Ref<Token>(token)] {
                                           // While a reward screen is up, the token waits for
                                           // another full delay, so that two animals completed in
                                           // quick succession get their screens one after the
                                           // other. The check of the chip then skips a token that
                                           // a tap has collected in the meantime.
                                           if (_phase == Phase::Reward)
                                               CollectSoon(token);
                                           else if (token->chip->canBeCollected())
                                               CollectToken(token);
                                       }});
}

void ScratchPage::CollectToken(Token* token) {
    if (auto* animalToken = dynamic_cast<AnimalToken*>(token))
        CollectAnimalToken(animalToken);
    else if (auto* coinToken = dynamic_cast<CoinToken*>(token))
        CollectCoinToken(coinToken);
    UpdateCollected();
}

void ScratchPage::CollectAnimalToken(AnimalToken* token) {
    std::vector<AnimalToken*> pieces = _grid->GetUncoveredPieces(token->animal);
    // Brings the chosen piece to the front of the list, so that it sets off first; the others keep
    // their order.
    std::stable_partition(pieces.begin(), pieces.end(), [token](const AnimalToken* piece) { return piece == token; });
    for (AnimalToken* piece : pieces)
        FlyToReward(piece, piece == token);
    // `HandleRewardClose` takes the last entry for the animal whose reward is closing, so it has
    // to be added before the screen opens.
    animalsFound.push_back(token->animal);

    // This also makes the `UpdateCollected` call that follows in `CollectToken` return at once.
    // The decision waits for `HandleRewardClose`.
    _phase = Phase::Reward;
    Block(true);
    FadeIn(_blocker, 0.3f, 0, 0.9f);
    AddNew<RewardPopup>(this, token);
    // The popup was added on top, so the flying pieces have to be raised above it again.
    _tokenContainer->MoveToFront();
}

void ScratchPage::FlyToReward(AnimalToken* token, bool isMainToken) {
    token->chip->SetCanBeCollected(false);
    token->MarkChip();
    Tweens::To(token->bgSprite, 0.6f).alpha(0).removeWhenComplete();
    if (!isMainToken) {
        Tweens::To(token->tokenAnimal, 0.6f).alpha(0).removeWhenComplete();
        // The other pieces are gone after 0.9 s, just as the main one finishes growing (0.2 s of
        // delay and 0.7 s of tween). The main piece stays in the container.
        Tweens::To(token, 0.3f).alpha(0).delay(0.6f).removeWhenComplete();
    }
    token->MoveInto(_tokenContainer);
    Tweens::To(token, 0.6f).pos(RewardPopup::FIGURE_POSITION).expoInOut();
    Tweens::To(token, 0.7f).scaleXY(2).backOut().delay(0.2f);
}

void ScratchPage::CollectCoinToken(CoinToken* token) {
    const CoinType* coinType = token->coinType;
    const bool isGlim = token->isGlim();
    // Taken while the token is still in the scene, since its place depends on the nodes above it.
    const Vector2 start = Core::sectionEffectManager->OtherToLocal(token, {});
    token->chip->SetCanBeCollected(false);
    token->RemoveFromContainer();

    FXPlayer::CollectRescueTip(coinType);
    // A coin worth 5 throws 15 particles; from a worth of 40 on, the number stays at 50.
    Core::sectionEffectManager->ShowParticleBurst(start, isGlim ? 30 : std::min(50, coinType->coins + 10),
                                                  isGlim ? "Collectibles/Glim1" : "Collectibles/TipCoin1",
                                                  coinType->particleColors);
    Core::popupEffectManager->DoCoinBurst(start, coinType->coins, isGlim ? "exTipGlim" : "exTipCoins");
    if (isGlim) {
        glimCollected -= coinType->coins;
        // The tab closes before the reminder, which looks for tabs that are still open.
        _tabStrip->CloseGlimTab();
        RemindOfCoinsIfAllFound();
    } else {
        coinsCollected += coinType->coins;
    }
}

void ScratchPage::HandleRewardClose() {
    // Play has to resume first, or `UpdateCollected` below would return without deciding anything.
    // Tokens waiting in `CollectSoon` are released by this too.
    _phase = Phase::Playing;
    _tabStrip->CloseTab(animalsFound.back());
    RemindOfCoinsIfAllFound();
    UpdateCollected();
}

void ScratchPage::RemindOfCoinsIfAllFound() {
    // Without attempts left the reminder would be pointless, as no more chips can be uncovered;
    // `SetScratchCount` hides it at 0 for the same reason.
    if (_scratchCount > 0 && !_tabStrip->HasOpenTabs())
        _tabStrip->ShowFoundAll();
}
