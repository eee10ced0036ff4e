#pragma once

#include "framework/core/Signal.h"
#include "framework/input/FTouch.h"
#include "framework/qv/QVScroller.h"
#include "game/ui/plots/Plot.h"

/// The size of a row's tiles, and whether they light up under a finger.
struct PlotStyle {
    float pitch = Plot::WIDTH;
    /// From a tile's left edge to its centre.
    float halfWidth = Plot::HALF_WIDTH;
    float rowHeight = 44;
    bool shouldHighlight = true;
};

/// A row of tiles that a finger can drag along or tap. A row that fits is centred. Its origin is its centre.
class PlotScroller : public FContainer, public FSingleTouchableInterface, public FWheelableInterface {
public:
    static constexpr float HEIGHT = PlotStyle().rowHeight;

    PlotScroller(float width, std::vector<Ref<Plot>> plots, PlotStyle style = {});

    /// Scrolls a tile as near to the middle as the row allows, at once.
    void CenterOn(const Plot& plot);
    float GetScroll() const { return _scroller.GetPos(); }
    /// Goes there at once, as far as the row allows.
    void SetScroll(float scroll);
    /// Puts the frame round a tile. Once there is one, it slides.
    void Frame(const Plot& plot);

    std::span<const Ref<Plot>> plots() const { return _plots; }
    bool isDragging() const { return _scroller.isDragging(); }

    bool IsTouchableAt(Vector2 position) const override;
    bool HandleSingleTouchBegan(const FTouch& touch) override;
    void HandleSingleTouchMoved(const FTouch& touch) override;
    void HandleSingleTouchEnded(const FTouch& touch) override;
    void HandleSingleTouchCanceled(const FTouch& touch) override;
    /// Over the row, both ways of the wheel move it a tile a notch: down and right go on along it. A row that fits
    /// leaves the turn to what holds it.
    bool HandleWheel(const FWheel& wheel) override;

    Signal<Plot*> SignalPlotTap;

protected:
    /// The tile that the finger came down on, until the row starts to scroll.
    Plot* pressedPlot() const { return _tapPlot; }

private:
    void HandleUpdate();
    /// The tile at a point of the screen.
    Plot* PlotAt(Vector2 position) const;
    /// Gives the tile that was pressed, if any.
    Plot* ReleasePlot();

    float _width;
    PlotStyle _style;
    std::vector<Ref<Plot>> _plots;
    Ref<FContainer> _content;
    Ref<FNode> _frame;
    QVScroller _scroller{0, 0};
    Ref<Plot> _tapPlot;
    float _touchStartX = 0;
};
