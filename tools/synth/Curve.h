#pragma once

#include "tools/synth/Source.h"

#include <optional>

namespace synth {

/// A value that moves in straight lines through a note: "200,340@0.1,180". A point may give its time in seconds. The
/// others are spread evenly, the first at the note's start and the last at its end.
class Curve {
public:
    Curve() = default;
    explicit Curve(float constant) : _points{{constant, 0.0f}} {}
    explicit Curve(std::string_view text, const std::function<float(std::string_view)>& parse = ParseNumber);

    explicit operator bool() const { return !_points.empty(); }

    void Raise(float amount);
    /// The curve with a time for every point, for a note of that length.
    Curve FittedTo(float seconds) const;
    /// Only for a fitted curve that has points. The last value holds for ever.
    float At(float seconds) const;

private:
    struct Point {
        float value;
        std::optional<float> time;
    };

    std::vector<Point> _points;
};

} // namespace synth
