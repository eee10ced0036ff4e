// What the choice of music is told about the screen.

#include "game/core/Core.h"
#include "game/core/audio/MusicPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/SettingsData.h"

void Core::UpdateMusic() {
    MusicScene scene{.isPartyOn = accountant->IsGroova(), .isMusicOn = settingsData->musicOn};
    // TODO(shell): isStoreOpen if popupManager's currentPopup has shouldPlayStoreMusic
    // TODO(store): isStoreOpen if the current panel is a StorePanel
    // TODO(collectibles): isStoreOpen if the current panel is a HatStorePanel, DecorStorePanel or ToyConfigPanel
    // TODO(park): section = Park if the current section is the VivarSection
    // TODO(incidents): in the park, regionSong = &startPen->animalData->region->song of a running MissingAnimalIncident
    // TODO(rescue): in an ExploreSection, section = RescueTrip and regionSong = &currentRegion->song
    // TODO(road): in a BusSection, section = RoadGame; isDriving = game && hasStarted && !hasExploded; isFunky
    MusicPlayer::Update(scene);
}
