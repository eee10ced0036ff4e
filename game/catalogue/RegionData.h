#pragma once

#include "framework/qv/QVStockpile.h"
#include "game/catalogue/AircraftData.h"
#include "game/catalogue/RegionTheme.h"
#include "game/core/audio/MusicSong.h"

#include <string>
#include <string_view>
#include <vector>

class AnimalData;
struct AnimalRarity;
struct Tier;

/// One region. Its table gives the first group of fields, the catalogue derives the second, and only the third
/// changes during play. What the player has done there is in the saved records, under keys made from the slug.
class RegionData {
public:
    std::string slug;
    std::string title;
    /// Paid for in space coins. The prices below are in coins all the same.
    bool isSpaceRegion = false;
    MusicSong song;
    AircraftData aircraft;
    int aircraftCost = 0;
    int aircraftGlimCost = 0;
    int baseExploreCost = 0;
    int exploreCostIncrement = 0;
    int maxExploreCost = 0;
    /// How many regions must be ready for the rewind that opens this one's timeless animal.
    int numRegionsForTimeRewind = 10;
    std::string newspaperTitle;
    /// The masthead's element name, after "Newspapers/".
    std::string newspaperPath;
    std::string newspaperAuthor;
    std::string newspaperAuthPronoun;
    /// Read in the order of the regions, these give away a secret. The game shows them nowhere.
    std::string specialWord;
    RegionTheme theme;

    /// The place in `AnimalPedia::regions`.
    int index = 0;
    /// Three common, two rare, the mythical and the timeless one.
    std::vector<AnimalData*> animalDatas;
    /// The animals, weighted by rarity.
    QVStockpile<AnimalData*> stockpile;

    /// The park size from which the vehicle can be bought.
    const Tier* tier = nullptr;
    /// The place of the region's garden in the park's row of lots, or -1.
    int gardenIndex = -1;
    bool isTimelessAvailable = false;

    AnimalData* GetAnimal(std::string_view animalSlug) const;
    std::vector<AnimalData*> GetAnimalsWithRarity(const AnimalRarity* rarity) const;

    /// The price of the next trip: in space coins for a space region, otherwise in coins.
    int GetExploreCost() const;
    /// Charges for the next trip and counts it. The caller has checked that the player can pay.
    void PurchaseRescueTrip() const;
    /// Takes back the count of a trip that found nothing, so that the price stays.
    void HandleNoAnimalsOrGlimFound() const;

    bool HasGarden() const;
    void SetHasGarden(bool hasGarden) const;
    bool HasBeenUnlocked() const;
    /// Whether the vehicle is not yet bought, and the player has what it takes.
    bool CheckIsPurchasable() const;
};
