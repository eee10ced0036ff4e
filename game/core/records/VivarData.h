#pragma once

#include "game/core/records/PenData.h"

#include <functional>
#include <string_view>
#include <vector>

class RegionData;

/// The park: one pen for each kind of animal. Animals enter and leave only here.
class VivarData final : public ManageableData {
public:
    /// Called before `AddAnimalToVivar` returns, and never stored.
    using AnimalHandler = std::function<void(AnimalData*)>;

    VivarData() : ManageableData("VivarData") {}

    void InitDefault() override;
    void InitOnTimeRewind() override { InitDefault(); }
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;
    void WriteText(SaveText::Writer& out) const override;
    bool CanLoad(const Json& json) const override;

    /// Starts building a pen for a new kind. A full pen stays as it is.
    void AddAnimalToVivar(AnimalData* animal, const AnimalHandler& handleAnimalAdded = {},
                          const AnimalHandler& handlePenFull = {});
    /// At least one animal stays.
    void RemoveAnimalFromPen(PenData* penData, int numAnimalsToRemove);

    int GetVivarAnimalCount() const;
    int GetMaxPossibleAnimalsInVivar() const;
    PenData* GetPenForAnimal(const AnimalData* animal) const;
    PenData* GetPenForSlug(std::string_view penSlug) const;
    std::vector<PenData*> GetPensForRegion(const RegionData* region) const;

    // A region's timeless animal counts towards its maximums only while the region offers it.
    int GetAnimalCountForRegion(const RegionData* region) const;
    int GetMaxPenCountForRegion(const RegionData* region) const;
    int GetMaxAnimalCountForRegion(const RegionData* region) const;
    bool GetIsRegionFull(const RegionData* region) const;
    int GetNumFullRegions() const;
    bool GetIsVivarFull() const;

    int GetNumPensInRegionReadyForRewind(const RegionData* region) const;
    bool GetIsRegionReadyForRewind(const RegionData* region) const;
    int GetNumRegionsReadyForRewind() const;
    int GetNumRegionsRequiredForRewind() const;
    bool GetIsTimeMachineReadyForRewind() const;

    /// Counts only kinds that have a pen.
    int GetFreedCountForRegion(const RegionData* region) const;
    int GetVivarFreedCount() const;
    int CountDiamondTrophies() const;
    bool CheckAllStandardDiamondsComplete() const;
    bool CheckAllSpaceDiamondsComplete() const;
    /// Every animal has its diamond trophy.
    bool CheckIfFunky() const;

    int countNormalRegionsUnlocked() const;
    int countSpaceRegionsUnlocked() const;
    bool IsNextRegionPurchasable() const;
    bool IsNextSpaceRegionPurchasable() const;
    int GetNumHoldablePens() const;

    /// In catalogue order.
    std::vector<Ref<PenData>> penDatas;

private:
    PenData* StartPen(AnimalData* animal);
    void HandleCountChange(const PenData* pen);
};
