#pragma once

#include "game/park/lots/LotData.h"

#include <optional>
#include <span>
#include <vector>

class VivarSection;

/// The park's lots in their order. Only the two or three near the view are live; the others are just descriptors.
class LotStrip {
public:
    explicit LotStrip(VivarSection& park) : _park(park) {}

    /// Adds a descriptor at the right end, and gives its index.
    template <std::derived_from<LotData> Kind, typename... Args>
    int Append(Args&&... args) {
        _lotDatas.emplace_back(Make<Kind>(std::forward<Args>(args)...));
        return count() - 1;
    }
    /// Destroys the live lots and drops every descriptor.
    void Clear();
    /// As `Clear`, but sets the descriptors aside, so that `EndRebuild` can tell where their lots went.
    void BeginRebuild();
    struct Moved {
        int index = 0;
        /// False when the lot is gone, and `index` is that of the nearest of its former neighbours that is left.
        bool isSameLot = false;
    };
    /// Once the new descriptors are in: where the lot that had `formerIndex` is now. Of two neighbours equally near,
    /// the one on the right wins. Drops the descriptors set aside.
    Moved EndRebuild(int formerIndex);

    /// Builds the lots that have come near the view, and destroys those that have left it, with their visitors.
    void Stream(float scrollX);
    /// Gives the lot that takes its place, or null when it is no longer live.
    Lot* Replace(Lot* lot);

    int count() const { return static_cast<int>(_lotDatas.size()); }
    /// Null outside the strip.
    LotData* At(int index) const { return index >= 0 && index < count() ? _lotDatas[index].get() : nullptr; }
    std::span<const Ref<LotData>> lotDatas() const { return _lotDatas; }
    /// In the order in which their lots were built.
    std::span<const Ref<LotData>> liveLotDatas() const { return _liveLotDatas; }

private:
    Moved Follow(int formerIndex) const;
    /// Where the lot of a descriptor set aside is in the new strip.
    std::optional<int> IndexNowOf(int formerIndex) const;
    void BuildLot(int index);
    void BuildFooter(int index);
    void DropLiveLots();
    void DropLot(LotData* lotData);
    static void DropFooter(LotData* lotData);
    void FenceInVisitors();

    VivarSection& _park;
    std::vector<Ref<LotData>> _lotDatas;
    std::vector<Ref<LotData>> _liveLotDatas;
    /// Only during a rebuild. It trades its storage with `_lotDatas`, so that later rebuilds allocate no list.
    std::vector<Ref<LotData>> _formerLotDatas;
};
