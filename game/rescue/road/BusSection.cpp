/*
 * Makes the game for one drive, places it within the section and tells the tutorial and sound. It
 * also sets a global autosave flag, which Destroy has to clear again.
 */
#include "game/rescue/road/BusSection.h"

#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/audio/FXPlayer.h"
#include "game/events/tutorial/Tutor.h"
#include "game/rescue/road/BusGame.h"

BusSection::BusSection() : Section(SectionType::Bus), busGame(AddNew<BusGame>()) {
    busGame->SetY(Config::HALF_HEIGHT - Config::SECTION_HEIGHT / 2);
    Tutor::HandleBusSectionStart();
    FXPlayer::BusSectionStart();
    GameState::isAutosaveHeld = true;
}

void BusSection::Destroy() {
    GameState::isAutosaveHeld = false;
}
