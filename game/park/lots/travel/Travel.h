#pragma once

#include <string>

class RegionData;

/// The two ways to a rescue. Each has its own lot, hangar, destination and currency.
enum class Travel { Air, Space };

Travel TravelTo(const RegionData* region);
/// The saved choice of where the next trip goes. Null until a vehicle is bought.
RegionData*& DestinationOf(Travel travel);
/// The player's coins or space coins.
int FundsFor(Travel travel);
/// The alert for too few of them.
void ShowNeedsFundsFor(Travel travel);
/// Their glyph, to follow a number.
const std::string& FundsGlyphFor(Travel travel);
/// "1,250" and the glyph.
std::string TripPriceText(const RegionData* region);

void OpenHangar(Travel travel);
/// Pays for a trip and leaves the park for it. The caller has checked that the player can pay.
void StartTrip(RegionData* region);
