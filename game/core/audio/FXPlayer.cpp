/*
 * Turns game events into sounds: a cue picks a clip, volume, pitch and pan and passes them to
 * `Play`, which drops them when no manager is set. Animal cues first turn the sprite's place on
 * the stage into a pan and a volume. A cue that fades its sound needs the source which `Play`
 * gives back, and so must avoid both a plain sound and a delayed one.
 */
#include "game/core/audio/FXPlayer.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/scene/FNode.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/economy/CoinType.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view PRELOADED_CLIPS[] = {
    "InVivar/WakeUp",
    "Joy/CollectGlim",
    "Joy/CollectCoin",
    "Rescue/RevealCoin",
    "Rescue/RevealGlim",
    "Joy/CollectCoinSmall",
    "Joy/CollectGoodCoin",
    "InVivar/GotNewCard",
    "Rescue/CollectAnimal",
    "InVivar/ThrowTip",
    "UI/Popup",
    "UI/ButtonTap",
    "InVivar/Slide",
    "UI/SlideOpen",
    "UI/SlideClose",
    "UI/ShowToast",
    "Rescue/RescueTileTap",
    "Rescue/RevealAnimal",
    "Rescue/RevealGrid",
    "InVivar/Aircraft_Heli",
    "InVivar/Aircraft_Balloon",
};

/// Too slight to hear, but a panned sound gets a source of its own, which can be faded.
constexpr float OWN_SOURCE_PAN = 0.01f;
constexpr float AIRCRAFT_FADE_SECONDS = 1.7f;
constexpr int GOOD_COIN_VALUE = 100;
constexpr float LONGEST_SLIDE_IN_LOTS = 30;

// Lies between 1.05 and 1.35, so repeated calls of one animal differ.
float RandomVoicePitch() {
    return 1.2f + QVRandom::Range(-0.15f, 0.15f);
}

std::optional<float> ScreenX(FNode* sprite) {
    if (!sprite || !sprite->stage())
        return std::nullopt;
    return sprite->LocalToGlobal({}).x;
}

} // namespace

void FXPlayer::Preload() {
    // The clips stay in the manager's cache, so the results are dropped. The manager must be set
    // by now.
    for (const auto path : PRELOADED_CLIPS)
        manager->LoadAudioClip(path);
}

SoundSource* FXPlayer::StartCrowdLoop() {
    return manager ? manager->PlayLoop("InVivar/CrowdLoop", 0.35f) : nullptr;
}

void FXPlayer::SlideVivar(int numLots) {
    // 15 lots give a reach of 0.5, and so volume 0.35 and pitch 1. From 30 lots on they stay at
    // 0.6 and 1.1.
    const float reach = std::clamp(static_cast<float>(numLots) / LONGEST_SLIDE_IN_LOTS, 0.0f, 1.0f);
    Play("InVivar/Slide", {.volume = 0.1f + 0.5f * reach, .pitch = 0.9f + 0.2f * reach});
}

void FXPlayer::Tip_Collect(const CoinType* coinType) {
    // Negative coins stand for glim here. Below 100 the pitch climbs with the index: index 4 plays
    // at 1.2.
    if (coinType->coins < 0)
        Play("Joy/CollectGlim", {0.4f});
    else if (coinType->coins < GOOD_COIN_VALUE)
        Play("Joy/CollectCoin", {.volume = 0.3f, .pitch = 1 + 0.05f * static_cast<float>(coinType->index)});
    else
        Play("Joy/CollectGoodCoin", {0.35f});
}

void FXPlayer::MooBubble_Animal(const AnimalData* animal, FNode* mainSprite) {
    if (const auto x = ScreenX(mainSprite); x && animal)
        PlayAnimalSound(animal, 0.75f * GetVolumeModForAnimalPos(*x), GetPanForAnimalPos(*x));
}

void FXPlayer::MooBubble_Sleep(FNode* mainSprite) {
    if (const auto x = ScreenX(mainSprite))
        PlayAnimalSleepSound(0.35f * GetVolumeModForAnimalPos(*x), GetPanForAnimalPos(*x));
}

void FXPlayer::MooBubble_Visitor() {
    Play(QVRandom::GetRandomString({"InVivar/VisitorTalk1", "InVivar/VisitorTalk2", "InVivar/VisitorTalk3"}), {0.2f});
}

void FXPlayer::BuyAircraft(const AircraftData* aircraft) {
    Play("Rescue/CollectAnimal", {0.1f});
    FlyAircraftDown(aircraft);
}

void FXPlayer::FlyAircraftDown(const AircraftData* aircraft) {
    if (!aircraft)
        return;
    const FXSettings settings{.volume = aircraft->soundVolume, .pan = OWN_SOURCE_PAN, .pitch = aircraft->soundPitch};
    // No source comes back without a manager or a clip. The fade lowers just the volume, so the
    // source stays busy until the clip ends.
    if (SoundSource* source = Play("InVivar/Aircraft_" + aircraft->soundName, settings))
        source->FadeTo(0, AIRCRAFT_FADE_SECONDS);
}

void FXPlayer::MissingAnimal_FoundSingle(const AnimalData* animal) {
    Play("InVivar/BonusPing", {0.6f});
    PlayAnimalSound(animal, 1, 0);
}

void FXPlayer::LostHat_Found() {
    Play("InVivar/BonusPing", {0.6f});
    // This sound waits 0.3 s, so the ping is heard first.
    MissingAnimal_FoundAll();
}

void FXPlayer::BuyIAP() {
    Play("Joy/CollectGlim", {0.3f});
    Play("Joy/Trumpets", {.volume = 0.8f, .delay = 0.4f});
}

void FXPlayer::PiggyHitCap() {
    Fanfare();
    Play("Rescue/LevelUp", {0.4f});
}

void FXPlayer::RescueRevealAnimal(const AnimalData* animal) {
    Play("Rescue/RevealAnimal", {0.3f});
    PlayAnimalSound(animal, 0.2f, 0);
}

void FXPlayer::RescueRevealCoin(const CoinType* coinType) {
    Play(coinType->coins < 0 ? "Rescue/RevealGlim" : "Rescue/RevealCoin", {0.4f});
}

void FXPlayer::RescueGameOver(float delay) {
    // 0.4 s is added to the caller's delay: 1 becomes 1.4.
    Play("Rescue/GameOver", {.volume = 0.6f, .pitch = 1.5f, .delay = delay + 0.4f});
}

void FXPlayer::BusFlap() {
    Play("Bus/BusFlap", {.volume = 0.5f, .pitch = QVRandom::Range(0.95f, 1.0f)});
}

void FXPlayer::BusPassCar(int score) {
    // Score 0 gives pitch 0.95, and 100 gives 1.1.
    Play("Bus/BusPass", {.volume = 0.09f, .pitch = 0.95f + static_cast<float>(score) * 0.3f / 200});
}

void FXPlayer::PlayAnimalSound(const AnimalData* animal, float volume, float pan) {
    // Both the animal and its region must be set.
    Play("Animals/" + animal->region->slug + "/" + animal->slug, {volume, pan, RandomVoicePitch()});
}

void FXPlayer::PlayAnimalSleepSound(float volume, float pan) {
    Play("Animals/sleep", {volume, pan, RandomVoicePitch()});
}

float FXPlayer::GetPanForAnimalPos(float globalXPos) {
    // Positions count from the middle of the screen: with a half width of 400, 200 pans to 0.5 and
    // -600 to -1.
    return std::clamp(globalXPos / Vexlo::screen->halfWidth, -1.0f, 1.0f);
}

float FXPlayer::GetVolumeModForAnimalPos(float globalXPos) {
    // With a width of 800, x = 800 is 400 past the edge, which gives (1 - 0.5) * 0.5 = 0.25. At
    // 1200 it is 0.
    const float beyondEdge = std::abs(globalXPos) - Vexlo::screen->halfWidth;
    return beyondEdge <= 0 ? 1 : (1 - std::min(1.0f, beyondEdge / Vexlo::screen->width)) * 0.5f;
}

SoundSource* FXPlayer::Play(std::string_view resourcePath, const FXSettings& settings) {
    return manager ? manager->PlaySound(resourcePath, settings) : nullptr;
}
