#pragma once

#include "framework/input/FTouch.h"
#include "game/park/crowd/Crowd.h"
#include "game/park/entities/EntityArea.h"
#include "game/park/entities/ParkView.h"
#include "game/park/strip/LagSpring.h"
#include "game/park/strip/LotStrip.h"
#include "game/ui/sections/Section.h"

class GroovaLayer;
class SoundSource;
class StripScroller;

/// The park: a strip of lots over a strip of their control bars, with one crowd that walks through them all.
class VivarSection final : public Section, public ParkView, public FWheelableInterface {
public:
    /// Null while another section is shown.
    static inline Weak<VivarSection> instance;

    explicit VivarSection(const SectionData& sectionData);

    void PrepareToClose() override;
    void CollectAllTips() override { crowd.CollectAllTips(); }
    void Destroy() override;
    /// Behind all else of the park, as it is dragged wherever nothing in front takes the finger.
    bool HandleWheel(const FWheel& wheel) override;

    /// Makes a lot of the strip the active one, and moves the view there.
    void GoToLot(int lotIndex, bool shouldGoInstantly);
    /// Does nothing for a pen without a lot.
    void GoToPen(PenData* pen) override;
    /// Of two that are equally near, the one on the right.
    void GoToNearestSleepingPen();

    /// Builds the strip anew from the records. The view stays on the lot that it showed, wherever that lot now is,
    /// or, when it is gone, on the nearest of its neighbours; it does not slide there.
    void Refresh();
    /// Has the lot's descriptor make it anew, and keeps its control bar. Does nothing for a lot that is no longer live.
    void RemoveAndReplaceLot(Lot* lot, bool shouldDoParticles);

    /// The lot that the view is on, or on its way to.
    int activeLotIndex() const;
    float scrollX() const;
    /// Trails the world's x. The mirror ball swings by the difference.
    float springX() const { return _spring.x(); }
    /// The crowd's murmur, until the park is destroyed; it then fades out on its own.
    SoundSource* ambience() const { return _ambience.get(); }

    std::span<const Ref<LotData>> GetLotDatas() const { return _strip.lotDatas(); }
    /// Null outside the strip.
    LotData* GetLotDataAtIndex(int index) const { return _strip.At(index); }
    bool IsLotOfKind(int index, LotKind kind) const;
    /// -1 for a pen without a lot.
    int GetIndexOfPen(const PenData* pen) const;
    bool CheckIfPenIsActiveLot(const PenData* pen) const { return GetIndexOfPen(pen) == activeLotIndex(); }

    /// The lot at an index, if it is live and of that class: `GetLot<HelipadLot>(park->helipadIndex)`.
    template <typename Kind>
    Kind* GetLot(int index) const {
        const LotData* lotData = _strip.At(index);
        return lotData ? dynamic_cast<Kind*>(lotData->lot()) : nullptr;
    }
    /// The live lots of a class, oldest first.
    template <typename Kind>
    std::vector<Kind*> GetVisibleLots() const {
        std::vector<Kind*> lots;
        for (const LotData* lotData : _strip.liveLotDatas()) {
            if (auto* lot = dynamic_cast<Kind*>(lotData->lot()))
                lots.push_back(lot);
        }
        return lots;
    }

    /// Spans the live lots. In it, lot i begins at x = i * LOT_WIDTH.
    const Ref<EntityArea> visitorArea;
    const Ref<FContainer> footerContainer;
    Crowd crowd;

    int adminIndex = 0, helipadIndex = 0, entranceIndex = 0, endIndex = 0;
    /// These mean something only while their lot is in the strip.
    int timeMachineIndex = -1, holdingPenIndex = 0, launchPadIndex = 0;

private:
    void AddLayers();
    /// Puts the lots in order.
    void SetupData();

    void HandleUpdate();
    void StreamLots();
    void PlaceLayers();
    void UpdateMooBubbles();
    void UpdateVivarMode(float duration);
    void NoticeArrival();

    LotStrip _strip;
    Ref<StripScroller> _scroller;
    LagSpring _spring;
    Ref<FContainer> _groovaContainer;
    Ref<GroovaLayer> _groovaLayer;
    Ref<SoundSource> _ambience;
    VivarMode _vivarMode = VivarMode::Normal;
    int _previousActiveLotIndex = -1;
    bool _isClosing = false;
};
