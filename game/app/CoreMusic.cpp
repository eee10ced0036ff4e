// What the choice of music is told about the screen.

#include "framework/qv/QVListExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/MusicPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/SettingsData.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/incidents/MissingAnimalIncident.h"
#include "game/rescue/ExploreSection.h"
#include "game/rescue/road/BusGame.h"
#include "game/rescue/road/BusSection.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"

namespace {

bool IsStoreOpen() {
    using enum PanelType;
    // Only the top popup layer is asked, so a popup on the ordinary layer does not change the
    // music, whatever its flag says. No popup at all leaves the decision to the open panel.
    const Popup* popup = Core::topPopupManager->currentPopup();
    return (popup && popup->shouldPlayStoreMusic) ||
           Contains(std::array{Store, HatStore, DecorStore, ToyConfig}, Core::panelManager->currentPanelType());
}

} // namespace

// Builds a fresh scene on each update and hands it over whole, so no state carries over from the
// last frame. The cases below run in order and a later one overwrites an earlier one. If none
// applies, the section and the song keep the defaults of `MusicScene`.
void Core::UpdateMusic() {
    MusicScene scene{.isPartyOn = accountant->IsGroova(), .isMusicOn = settingsData->musicOn};
    scene.isStoreOpen = IsStoreOpen();
    if (sectionManager->currentSectionType() == SectionType::Vivar) {
        scene.section = MusicScene::Section::Park;
        // A search for a missing animal brings in the song of that animal's home region. The scene
        // holds a pointer to the region's own song, not a copy.
        if (const auto* search = incidentManager->GetCurrent<MissingAnimalIncident>())
            scene.regionSong = &search->startPen->animalData->region->song;
    }
    if (const ExploreSection* trip = ExploreSection::instance.get()) {
        scene.section = MusicScene::Section::RescueTrip;
        scene.regionSong = &trip->currentRegion->song;
    }
    // Tested last, so the road game wins over a rescue trip. It leaves `regionSong` as the cases
    // above set it.
    if (const auto* road = dynamic_cast<BusSection*>(sectionManager->currentSection())) {
        scene.section = MusicScene::Section::RoadGame;
        scene.isDriving = road->busGame->isDriving();
        scene.isFunky = road->busGame->isFunky();
    }
    MusicPlayer::Update(scene);
}
