#pragma once

#include "framework/core/Object.h"
#include "game/core/Config.h"

class Footer;
class Lot;

enum class LotKind { Office, Garden, TimeMachine, HoldingPen, LaunchPad, Helipad, Entrance, Pen, End };

/// Where a lot begins along the strip.
inline float LotLeft(int index) {
    return Config::LOT_WIDTH * static_cast<float>(index);
}

/// Stands for one lot of the park's strip, and makes the lot and its control bar whenever they come near the view.
class LotData : public Object {
public:
    virtual Lot* CreateLot(int index) = 0;
    virtual Footer* CreateFooter() = 0;
    /// Whether both stand for one lot of the park, in two builds of the strip: the same pen, the same region's
    /// garden, or the one lot of a kind that the strip has once.
    virtual bool IsSameLotAs(const LotData& other) const { return kind == other.kind; }

    /// Both are null while the lot is not live.
    Lot* lot() const { return _lot; }
    Footer* footer() const { return _footer; }

    const LotKind kind;

protected:
    explicit LotData(LotKind kind) : kind(kind) {}

private:
    friend class LotStrip;

    Ref<Lot> _lot;
    Ref<Footer> _footer;
};

/// The descriptor of a lot that has no data of its own.
template <LotKind KIND, typename LotClass, typename FooterClass>
class PlainLotData final : public LotData {
public:
    PlainLotData() : LotData(KIND) {}

    Lot* CreateLot(int index) override { return Make<LotClass>(index); }
    Footer* CreateFooter() override { return Make<FooterClass>(); }
};
