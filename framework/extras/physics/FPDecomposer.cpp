#include "framework/extras/physics/FPDecomposer.h"

#include "framework/core/VexloException.h"
#include "framework/qv/QVListExtensions.h"

#include <optional>
#include <tuple>

using FPUtils::Side;

namespace {

Vector2 Before(const Polygon& polygon, std::size_t corner) {
    return polygon[(corner + polygon.size() - 1) % polygon.size()];
}

Vector2 After(const Polygon& polygon, std::size_t corner) {
    return polygon[(corner + 1) % polygon.size()];
}

bool IsReflex(const Polygon& polygon, std::size_t corner) {
    return Side(Before(polygon, corner), polygon[corner], After(polygon, corner)) < 0;
}

/// On how many of its two sides the first corner would be convex after a cut towards `target`.
int CountConvexSides(const Polygon& polygon, Vector2 target) {
    return (Side(polygon.back(), polygon[0], target) > 0) + (Side(polygon[0], polygon[1], target) > 0);
}

/// Whether the line from the first corner to `target` stays inside.
bool CanCutTo(const Polygon& polygon, std::size_t target) {
    for (std::size_t edge = 1; edge + 1 < polygon.size(); edge++) {
        if (edge != target && edge + 1 != target &&
            FPUtils::DoSegmentsMeet(polygon[0], polygon[target], polygon[edge], polygon[edge + 1]))
            return false;
    }
    const int sidesNeeded = IsReflex(polygon, 0) ? 1 : 2;
    return CountConvexSides(polygon, polygon[target]) >= sidesNeeded;
}

/// The best cut ends the first corner's reflex, then that of its other end, then is short. Cuts only join corners: a
/// new point on an edge would be rounded off it and could leave a piece that is not quite convex.
std::size_t FindCut(const Polygon& polygon) {
    std::optional<std::tuple<int, bool, float, std::size_t>> best;
    for (std::size_t target = 2; target + 1 < polygon.size(); target++) {
        const std::tuple cut(CountConvexSides(polygon, polygon[target]), IsReflex(polygon, target),
                             -(polygon[target] - polygon[0]).sqrMagnitude(), target);
        if (cut > best && CanCutTo(polygon, target))
            best = cut;
    }
    if (!best)
        throw VexloException("A polygon is too thin to be decomposed");
    return std::get<std::size_t>(*best);
}

void StartAt(Polygon& polygon, std::size_t corner) {
    std::ranges::rotate(polygon, polygon.begin() + static_cast<std::ptrdiff_t>(corner));
}

bool StartAtReflexCorner(Polygon& polygon) {
    for (std::size_t corner = 0; corner < polygon.size(); corner++) {
        if (IsReflex(polygon, corner)) {
            StartAt(polygon, corner);
            return true;
        }
    }
    return false;
}

/// A cut through the middle of a convex polygon that does not run along a straight stretch of its outline.
std::size_t FindHalvingCut(Polygon& polygon) {
    const std::size_t middle = polygon.size() / 2;
    for (std::size_t turn = 0; turn < polygon.size() && !CanCutTo(polygon, middle); turn++)
        StartAt(polygon, 1);
    return middle;
}

} // namespace

std::vector<Polygon> FPDecomposer::Decompose(Polygon polygon) {
    FPUtils::RequireSimple(polygon);
    if (FPUtils::SignedArea(polygon) < 0)
        std::ranges::reverse(polygon);

    // Both halves of a cut have fewer corners than the whole, so this ends.
    std::vector<Polygon> pieces;
    std::vector<Polygon> pending{std::move(polygon)};
    while (!pending.empty()) {
        Polygon piece = Pop(pending);
        const bool isConvex = !StartAtReflexCorner(piece);
        if (isConvex && piece.size() <= MAX_POLYGON_VERTICES) {
            pieces.push_back(std::move(piece));
            continue;
        }
        const std::size_t target = isConvex ? FindHalvingCut(piece) : FindCut(piece);
        const auto cut = piece.begin() + static_cast<std::ptrdiff_t>(target);
        pending.emplace_back(piece.begin(), cut + 1);
        pending.emplace_back(cut, piece.end()).push_back(piece.front());
    }
    return pieces;
}
