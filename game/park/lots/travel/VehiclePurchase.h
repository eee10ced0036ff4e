#pragma once

class RegionData;

/// The rules of buying a region's vehicle. A purchase unlocks the region and makes it the destination; the caller has
/// checked that the player can pay.
namespace VehiclePurchase {

/// In space coins for a space region, otherwise in coins.
int Price(const RegionData* region);
/// In premium currency. An aircraft's falls to half as the park grows to the size that it asks for.
int GlimPrice(const RegionData* region);
/// How many animals the park lacks for an aircraft.
int MissingAnimals(const RegionData* region);

void Buy(RegionData* region);
void BuyWithGlim(RegionData* region, int glimPrice);

} // namespace VehiclePurchase
