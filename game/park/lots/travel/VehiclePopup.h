#pragma once

#include "game/ui/popups/Popup.h"

class MultiDualLabel;
class RegionData;

/// Sells the vehicle that opens a region, and makes that region the destination.
class VehiclePopup : public Popup {
public:
    /// Shows the kind that sells this region's vehicle.
    static void ShowFor(RegionData* region);

    void HandleBlockerTap() override { Dismiss(); }

protected:
    struct Layout {
        float vehicleScale = 1;
        /// What the sheet has beyond the vehicle's height.
        float extraHeight;
        /// From the middle of the sheet to that of the vehicle.
        float vehicleY;
        // From the bottom of the sheet.
        float costY;
        float buttonY;
    };

    VehiclePopup(RegionData* region, const Layout& layout);

    /// Offers the vehicle for premium currency, whatever else the player lacks.
    void AddPremiumOffer(int glimPrice);

    RegionData* const _region;
    Ref<MultiDualLabel> _costLabel;
    Ref<SimpleButton> _buyButton;

private:
    void AddCost(float y);
    void AddAnswers(float y);
    void HandleBuy();
};

/// The first vehicle, which asks for nothing but coins.
class AircraftBalloonPopup final : public VehiclePopup {
public:
    explicit AircraftBalloonPopup(RegionData* region);
};

/// An aircraft, which also asks for a park of some size.
class AircraftPopup final : public VehiclePopup {
public:
    explicit AircraftPopup(RegionData* region);

private:
    void AddRequirement(int missingAnimals);
    void ExplainRefusal(int missingAnimals);
};

/// A rocket, for space coins.
class SpacecraftPopup final : public VehiclePopup {
public:
    explicit SpacecraftPopup(RegionData* region);
};
