/*
 * Lays tiles out at an even pitch in a container whose x is the negated scroller position, and
 * sorts one finger's touch into a tap or a drag. The tile pressed is held in _tapPlot; moving too
 * far or off the tile releases it and starts a drag, while lifting on it raises SignalPlotTap.
 * Touches are matched to tiles by arithmetic in PlotAt, so tiles must keep the positions the
 * constructor gives them.
 */
#include "game/ui/plots/PlotScroller.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

constexpr float EDGE_PADDING = 1;
constexpr float DRAG_THRESHOLD = 6;
constexpr int FRAMES_PER_PLOT_UPDATE = 30;

} // namespace

PlotScroller::PlotScroller(float width, std::vector<Ref<Plot>> plots, PlotStyle style)
    : _width(width), _style(style), _plots(std::move(plots)) {
    // Ten tiles of 29 in a width of 200 give 290 - 199 = 91, the furthest scroll. Five give 145 -
    // 199 = -54: the row moves right by 27 to be centred, and cannot scroll.
    const float overflow = style.pitch * static_cast<float>(_plots.size()) - (width - EDGE_PADDING);
    auto* outer = Place<FContainer>(this, {-width / 2 + EDGE_PADDING + std::max(0.0f, -overflow / 2), 0});
    _content = outer->AddNew<FContainer>();
    for (Plot* plot : _plots) {
        // The child count before adding serves as the index, so centres fall at 14, 43, 72 with
        // the default style. The selection frame joins the same container only later, in Frame.
        plot->SetX(style.pitch * static_cast<float>(_content->GetChildCount()) + style.halfWidth);
        _content->AddChild(plot);
    }
    _scroller.SetBounds(0, std::max(0.0f, overflow));
    _scroller.SetFriction(0.93f, 0.79f);
    EnableSingleTouch();
    EnableWheel();
    ListenForUpdate({this, &PlotScroller::HandleUpdate});
}

void PlotScroller::CenterOn(const Plot& plot) {
    // For a width of 200, the tile centred at 188 needs 188 + 1 - 100 = 89. The last of ten, at
    // 275, asks for 176 and is held at 91.
    SetScroll(plot.x() + EDGE_PADDING - _width / 2);
}

void PlotScroller::SetScroll(float scroll) {
    _scroller.SetPos(std::clamp(scroll, 0.0f, _scroller.boundsMax()), 0);
    _content->SetX(-_scroller.GetPos());
}

void PlotScroller::Frame(const Plot& plot) {
    if (_frame)
        Tweens::To(_frame, 0.15f).x(plot.x()).expoIn();
    else
        _frame = Place<FSprite>(_content, plot.GetPosition(), "Minimap/PlotSelection");
}

void PlotScroller::HandleUpdate() {
    _scroller.Update();
    if (_content->x() != -_scroller.GetPos())
        _content->SetX(-_scroller.GetPos());

    if (platform::FrameClock::Get().frameCount() % FRAMES_PER_PLOT_UPDATE == 0) {
        for (Plot* plot : _plots)
            plot->Update();
    }
}

bool PlotScroller::IsTouchableAt(Vector2 position) const {
    return PlotAt(position) != nullptr;
}

bool PlotScroller::HandleWheel(const FWheel& wheel) {
    if (wheel.touchable != this || _scroller.boundsMax() <= 0)
        return false;
    // One notch down, y = -1, adds a whole pitch.
    _scroller.GlideBy((wheel.notches.x - wheel.notches.y) * _style.pitch);
    return true;
}

bool PlotScroller::HandleSingleTouchBegan(const FTouch& touch) {
    _touchStartX = GetLocalTouchPosition(touch).x;
    _tapPlot = PlotAt(touch.position);
    if (_tapPlot && _style.shouldHighlight)
        _tapPlot->ShowHighlight();
    return _tapPlot != nullptr;
}

void PlotScroller::HandleSingleTouchMoved(const FTouch& touch) {
    const float x = GetLocalTouchPosition(touch).x;
    // Leaving the tile counts even within the threshold, for instance upwards. ReleasePlot empties
    // _tapPlot, so a touch starts its drag only once.
    if (_tapPlot && (std::abs(x - _touchStartX) > DRAG_THRESHOLD || PlotAt(touch.position) != _tapPlot)) {
        ReleasePlot();
        _scroller.BeginDrag(_touchStartX);
    }
    if (_scroller.isDragging())
        _scroller.UpdateDrag(x);
}

void PlotScroller::HandleSingleTouchEnded(const FTouch& touch) {
    _scroller.EndDrag(GetLocalTouchPosition(touch).x);
    // ReleasePlot runs before the signal, so handlers find the highlight off and no pressed tile.
    // After a drag it gives null, and no tap is raised.
    if (Plot* plot = ReleasePlot(); plot && plot == PlotAt(touch.position))
        SignalPlotTap.Raise(plot);
}

void PlotScroller::HandleSingleTouchCanceled(const FTouch&) {
    _scroller.CancelDrag();
    ReleasePlot();
}

Plot* PlotScroller::PlotAt(Vector2 position) const {
    const Vector2 point = _content->GlobalToLocal(position);
    // The content's space already includes the scroll. With a pitch of 29, x = 60 gives place 2,
    // the third tile. Flooring matters left of the row: x = -5 gives -1 and is rejected, where a
    // plain cast to an integer would give 0.
    const float place = std::floor(point.x / _style.pitch);
    const bool isOnRow =
        std::abs(point.y) <= _style.rowHeight / 2 && place >= 0 && place < static_cast<float>(_plots.size());
    return isOnRow ? _plots[static_cast<std::size_t>(place)].get() : nullptr;
}

Plot* PlotScroller::ReleasePlot() {
    Plot* plot = std::exchange(_tapPlot, nullptr);
    if (plot)
        plot->HideHighlight();
    return plot;
}
