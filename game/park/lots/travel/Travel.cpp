/*
 * Maps each way of travel to its destination, currency, alert, glyph and hangar, so that the lots
 * and panels need not tell them apart themselves. Anything that is not Space is treated as Air.
 * StartTrip is the step that all this leads to: it pays, changes the section and sends the vehicle
 * up.
 */
#include "game/park/lots/travel/Travel.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/RegionData.h"
#include "game/core/records/PlayerData.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/travel/TravelLot.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/sections/SectionManager.h"

Travel TravelTo(const RegionData* region) {
    return region->isSpaceRegion ? Travel::Space : Travel::Air;
}

// Returns the stored pointer itself, for callers both to read and to assign.
RegionData*& DestinationOf(Travel travel) {
    return travel == Travel::Space ? Core::playerData->currentSpaceRegion : Core::playerData->currentRegion;
}

int FundsFor(Travel travel) {
    return travel == Travel::Space ? Core::playerData->spaceCoins : Core::playerData->coins;
}

void ShowNeedsFundsFor(Travel travel) {
    if (travel == Travel::Space)
        KJUtils::ShowNeedsSpaceCoins();
    else
        KJUtils::ShowNeedsCoins();
}

const std::string& FundsGlyphFor(Travel travel) {
    return travel == Travel::Space ? KJFonts::SPACECOIN_WITH_SPACE : KJFonts::COIN_WITH_SPACE;
}

std::string TripPriceText(const RegionData* region) {
    return KJUtils::Commafy(region->GetExploreCost()) + FundsGlyphFor(TravelTo(region));
}

void OpenHangar(Travel travel) {
    Core::panelManager->ShowPanel(travel == Travel::Space ? PanelType::SpaceRegionSelect : PanelType::RegionSelect);
}

void StartTrip(RegionData* region) {
    constexpr float FADE_DURATION = 1;
    region->PurchaseRescueTrip();
    Core::sectionManager->ShowSection(SectionType::Explore, region, FADE_DURATION);

    // The vehicle rises while the section fades. There may be no park, or no lot of this kind in
    // it; the trip then starts without a take-off.
    if (const VivarSection* park = VivarSection::instance) {
        if (auto* lot = park->GetLot<TravelLot>(region->isSpaceRegion ? park->launchPadIndex : park->helipadIndex))
            lot->FlyAircraftUp();
    }
}
