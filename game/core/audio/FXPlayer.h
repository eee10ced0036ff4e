#pragma once

#include "game/core/audio/FXManager.h"

class AnimalData;
class FNode;
struct AircraftData;
struct CoinType;

/// The catalogue of sound cues. An event calls its cue, and the cue knows the clip and how to play it.
/// Without a manager cues are silent, but they draw the same random numbers.
class FXPlayer {
public:
    static inline FXManager* manager = nullptr;

    /// Loads the clips that are heard most.
    static void Preload();

    // The interface.
    static void PopupOpen() { Play("UI/Popup", {0.5f}); }
    static void NormalButtonTap() { Play("UI/ButtonTap", {0.5f}); }
    static void MinimapPlotTap() { NormalButtonTap(); }
    static void DisabledButtonTap() { Play("UI/ButtonDisabled", {0.2f}); }
    static void PanelSlideOpen() { Play("UI/SlideOpen", {0.5f}); }
    static void PanelSlideClosed() { Play("UI/SlideClose", {1}); }
    static void ShowToast() { Play("UI/ShowToast", {1}); }
    static void CloseToast() { PanelSlideClosed(); }
    static void DragHatToStorage() { Play("UI/SlideOpen", {1}); }
    static void DragHatFromStorage() { Play("UI/SlideClose", {1}); }
    static void ResetGame() { Play("InVivar/Mystery", {0.8f}); }
    static void TimeRewind() { Play("InVivar/TimeMachine", {0.6f}); }

    // The park.
    /// Starts the visitors' murmur, which lasts while the caller holds it in a `Ref`. Null without a manager.
    static SoundSource* StartCrowdLoop();
    static void SlideVivar(int numLots);
    static void PenFinishedConstruction() { Play("InVivar/BonusPing", {0.3f}); }
    static void WakeUpAnimals() { Play("InVivar/WakeUp", {.volume = 0.25f, .pitch = 1.5f}); }
    static void DoHurry() { Play("Rescue/MoreAttempts", {.volume = 0.3f, .pitch = 1.5f}); }
    static void Tip_Throw() { Play("InVivar/ThrowTip", {0.6f}); }
    static void Tip_Collect(const CoinType* coinType);
    /// Heard from where the animal's sprite is on screen. Silent when either is null or the sprite is off the stage.
    static void MooBubble_Animal(const AnimalData* animal, FNode* mainSprite);
    static void MooBubble_Sleep(FNode* mainSprite);
    static void MooBubble_Visitor();
    static void OpenHangar() { Play("InVivar/Hangar", {0.07f}); }
    static void BuyAircraft(const AircraftData* aircraft);
    static void FlyAircraftDown(const AircraftData* aircraft);
    static void FlyAircraftUp(const AircraftData* aircraft) { FlyAircraftDown(aircraft); }
    static void BusTap() { Play("InVivar/BonusPing", {0.6f}); }
    static void BusCorrectTaps() { Play("Rescue/CollectAnimal", {.volume = 0.3f, .delay = 0.3f}); }

    // Cards and incidents.
    static void GotNewCardNotification() { Play("InVivar/GotNewCard", {0.3f}); }
    static void OpenCard() { Play("InVivar/OpenCard", {0.3f}); }
    static void OpenPaperReviewPopup() { Play("InVivar/OpenNewspaper", {0.4f}); }
    static void OpenKJNews() { Play("InVivar/OpenNewspaper", {0.5f}); }
    static void GotTierUpgrade() { Fanfare(); }
    static void GotTrophyGarden() { Fanfare(); }
    static void MissingAnimal_OpenCard() { Play("InVivar/Mystery", {0.7f}); }
    static void MissingAnimal_ExclamationMarkTick() { Play("InVivar/AnimalTick", {.volume = 0.25f, .pitch = 1.2f}); }
    static void MissingAnimal_FoundSingle(const AnimalData* animal);
    static void MissingAnimal_FoundAll() { Play("Rescue/CollectAnimal", {.volume = 0.3f, .delay = 0.3f}); }
    static void LostHat_OpenCard() { MissingAnimal_OpenCard(); }
    static void LostHat_Found();
    static void LostHat_BuyHat() { Fanfare(); }
    static void LostHat_Reward() { CashRegister(); }
    static void HappyEvent_OpenCard() { Fanfare(); }
    static void HappyEvent_Complete() { CashRegister(); }
    static void SellAnimal_OpenCard() { OpenCard(); }
    static void SellAnimal_Complete() { CashRegister(); }
    static void QuestComplete() { Play("Rescue/CollectAnimal", {0.3f}); }
    static void RefreshQuests() { Play("InVivar/BonusPing", {0.3f}); }

    // Money.
    static void DoCoinBurst() { Play("Joy/CollectCoinSmall", {0.2f}); }
    static void DoGlimBurst() { Play("Joy/CollectGlim", {.volume = 0.15f, .pitch = 1.3f}); }
    static void BuyIAP();
    static void PiggyAddGlim() { Play("Rescue/RevealGlim", {0.3f}); }
    static void PiggyAddGlimButFull() { Play("Rescue/RescueTileTap", {0.1f}); }
    static void PiggyHitCap();

    // Rescue trips.
    /// Silent on purpose, as is `AnimalUpped`.
    static void RescueStart() {}
    static void ShowRescueTab(float delay) { Play("UI/SlideOpen", {.volume = 0.7f, .delay = delay}); }
    static void RescueRevealGrid() { Play("Rescue/RevealGrid", {0.2f}); }
    static void RescueTileTap() { Play("Rescue/RescueTileTap", {0.5f}); }
    static void RescueRevealAnimal(const AnimalData* animal);
    static void RescueRevealCoin(const CoinType* coinType);
    static void CollectRescueTip(const CoinType* coinType) { Tip_Collect(coinType); }
    static void CollectAnimalToken() { Play("Rescue/CollectAnimal", {.volume = 0.15f, .delay = 0.1f}); }
    static void OutOfScratches() { Play("Rescue/OutOfAttempts", {0.6f}); }
    static void OpenMoreAttempts(float delay) { Play("Rescue/OutOfAttemptsPopup", {.volume = 0.2f, .delay = delay}); }
    static void GotMoreAttempts() { Play("Rescue/MoreAttempts", {0.3f}); }
    static void RescueDone() { Play("Rescue/RescueDone", {.volume = 0.5f, .pitch = 1.2f}); }
    static void RescueGameOver(float delay);
    static void RewardPopupOpen(float delay) { Play("UI/Popup", {.volume = 0.5f, .delay = delay}); }
    static void AnimalUpped() {}
    static void AnimalLeveled() { Play("Rescue/LevelUp", {.volume = 0.4f, .delay = 0.1f}); }
    static void AddAnimalToVivar() { Play("Rescue/AddToVivar", {0.5f}); }
    static void DonateAnimalTap() { AddAnimalToVivar(); }
    static void SendToSpaceTap() { AddAnimalToVivar(); }

    // The road game.
    static void BusSectionStart() { Play("Rescue/MoreAttempts", {0.5f}); }
    static void BusPickMode() { Play("Rescue/AddToVivar", {0.3f}); }
    static void BusStart() { Play("Rescue/LevelUp", {0.3f}); }
    static void BusFlap();
    /// The pitch rises with the running game's score.
    static void BusPassCar(int score);
    static void BusExplode() { Play("Bus/BusCrash", {0.5f}); }
    static void BusBeatHighscore() { Play("Bus/BusBeatHighscore", {0.7f}); }
    static void BusFinishWithHighscore() { Play("Rescue/CollectAnimal", {0.3f}); }

    // What cues share.
    static void PlayAnimalSound(const AnimalData* animal, float volume, float pan);
    static void PlayAnimalSleepSound(float volume, float pan);
    static float GetPanForAnimalPos(float globalXPos);
    /// 1 on screen; beyond its edge a half, which falls to nothing over one more screen's width.
    static float GetVolumeModForAnimalPos(float globalXPos);

private:
    static SoundSource* Play(std::string_view resourcePath, const FXSettings& settings);
    static void Fanfare() { Play("Joy/Trumpets", {0.8f}); }
    static void CashRegister() { Play("InVivar/CashRegister", {1}); }
};
