/*
 * Reads a curve from text and gives its value at any moment of a note. Points keep only the times
 * that the text states until FittedTo fills in the others, and At relies on that, since it reads
 * every time unchecked.
 */
#include "tools/synth/Curve.h"

#include <algorithm>
#include <cmath>

namespace synth {

Curve::Curve(std::string_view text, const std::function<float(std::string_view)>& parse) {
    for (const auto point : Split(text, ',')) {
        const auto [value, time] = Cut(point, '@');
        _points.push_back({parse(value), time.empty() ? std::nullopt : std::optional(ParseNumber(time))});
    }
    if (_points.empty())
        throw SyntaxError("expected a curve, found", text);
}

void Curve::Raise(float amount) {
    for (Point& point : _points)
        point.value += amount;
}

Curve Curve::FittedTo(float seconds) const {
    Curve fitted = *this;
    auto& points = fitted._points;
    if (points.empty())
        return fitted;
    points.front().time = points.front().time.value_or(0);
    points.back().time = points.back().time.value_or(seconds);
    for (auto point = points.begin(); point != points.end(); ++point) {
        if (point->time)
            continue;
        const auto timed = std::find_if(point, points.end(), [](const Point& later) { return later.time; });
        // The point before already has a time and the last one always does. Four untimed points
        // over 0.6 seconds get 0, then a third of the way to 0.6, which is 0.2, then half of the
        // rest, 0.4.
        point->time = std::lerp(*point[-1].time, *timed->time, 1.0f / static_cast<float>(timed - point + 1));
    }
    return fitted;
}

float Curve::At(float seconds) const {
    // Strictly later, so the division below never meets two equal times.
    const auto next = std::ranges::find_if(_points, [seconds](const Point& point) { return *point.time > seconds; });
    if (next == _points.begin())
        return next->value;
    const Point& last = next[-1];
    if (next == _points.end())
        return last.value;
    return std::lerp(last.value, next->value, (seconds - *last.time) / (*next->time - *last.time));
}

} // namespace synth
