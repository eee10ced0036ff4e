#pragma once

#include "framework/scene/FContainer.h"

class AnimalData;
class RegionData;
class ScratchData;
class ScratchTab;

/// The row of tabs for all that hides on a board. It stays centred as they leave. Its origin is at its top.
class TabStrip final : public FContainer {
public:
    /// The tabs drop in one by one, in a random order.
    TabStrip(const RegionData* region, const ScratchData& scratchData);

    void ShowPiecesFound(const AnimalData* animal, int count);
    void ShowGlimFound();

    void CloseTab(const AnimalData* animal);
    void CloseGlimTab();
    void CloseAllTabs(float delay);
    bool HasOpenTabs() const;

    /// Two lines in the place of the tabs, which say that only coins are left.
    void ShowFoundAll();
    void HideFoundAll() { RemoveChild(_foundAllLines); }

private:
    ScratchTab* FindTab(const AnimalData* animal) const;
    ScratchTab* FindGlimTab(int liveDotCount) const;
    void Close(ScratchTab* tab, float delay);
    float GetTabX(std::size_t index) const;
    void LayoutTabs();

    /// From left to right, with those that are sliding away.
    std::vector<Ref<ScratchTab>> _tabs;
    Ref<FContainer> _foundAllLines;
};
