/*
 * Picks a track from the scene each frame and passes it on only when it differs. An open store
 * outranks the section, and music switched off outranks everything.
 */
#include "game/core/audio/MusicPlayer.h"

namespace {

constexpr MusicFades PARTY_FADES{0.2f, 0.01f};
constexpr MusicFades DRIVING_FADES{0.01f, 0.01f};

MusicPlayer::Choice ChooseForScreen(const MusicScene& scene, const MusicSong* current) {
    if (scene.isStoreOpen)
        return {&MusicPlayer::STORE};
    switch (scene.section) {
    case MusicScene::Section::Park:
        if (scene.isPartyOn)
            return {&MusicPlayer::GROOVA, PARTY_FADES};
        return {scene.regionSong ? scene.regionSong : &MusicPlayer::IN_VIVAR};
    case MusicScene::Section::RescueTrip: return {scene.regionSong};
    case MusicScene::Section::RoadGame:
        if (scene.isDriving)
            return {scene.isFunky ? &MusicPlayer::GROOVA : &MusicPlayer::BUS_GAME, DRIVING_FADES};
        return {&MusicPlayer::BUS_MENU};
    case MusicScene::Section::Other: break;
    }
    // Other screens keep what is playing. If that is silence, it lasts until a store or another
    // section brings a track.
    return {current};
}

} // namespace

MusicPlayer::Choice MusicPlayer::Choose(const MusicScene& scene, const MusicSong* current) {
    Choice choice = ChooseForScreen(scene, current);
    if (!scene.isMusicOn)
        choice.song = nullptr;
    return choice;
}

void MusicPlayer::Update(const MusicScene& scene) {
    // Comes before the early return, since the choice stays the same while a fade runs.
    manager->ReadAhead();
    const Choice choice = Choose(scene, currentSong);
    if (choice.song == currentSong)
        return;
    manager->PlaySong(choice.song, choice.fades);
    currentSong = choice.song;
}
