/*
 * Tests outlines and cuts them into triangles, mostly by the sign of Side, which tells on which
 * side of a line a point lies. Areas, crossings, convexity and ears all come down to it.
 * Triangulate and CheckIfConvex both lean on CheckIfSimple to turn away outlines that cross
 * themselves.
 */
#include "framework/extras/physics/FPUtils.h"

#include "framework/core/VexloException.h"
#include "framework/extras/physics/FPhysics.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace FPUtils {
namespace {

bool IsOnSegment(Vector2 point, Vector2 a, Vector2 b) {
    // On the line, each product is at most 0 only while that coordinate lies between the two ends,
    // ends included.
    return Side(a, b, point) == 0 && (point.x - a.x) * (point.x - b.x) <= 0 && (point.y - a.y) * (point.y - b.y) <= 0;
}

/// The corner at `place` of a ring, between its two neighbours.
std::array<int, 3> CornerOf(const std::vector<int>& ring, std::size_t place) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping: place 0 in a ring of
    // 5 gives 4.
    return {ring[(place + ring.size() - 1) % ring.size()], ring[place], ring[(place + 1) % ring.size()]};
}

bool IsEar(const Polygon& polygon, const std::vector<int>& ring, std::array<int, 3> corner) {
    const Vector2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
    const auto isInTheWay = [&](int index) {
        const Vector2 point = polygon[index];
        // A point on the triangle's border is in the way too. The triangle's own corners are left
        // out by index.
        return std::ranges::count(corner, index) == 0 && Side(a, b, point) >= 0 && Side(b, c, point) >= 0 &&
               Side(c, a, point) >= 0;
    };
    return Side(a, b, c) > 0 && std::ranges::none_of(ring, isInTheWay);
}

} // namespace

Vector2 PointsToMeters(Vector2 points) {
    return points * FPhysics::POINTS_TO_METERS;
}

Vector2 MetersToPoints(Vector2 meters) {
    return meters * FPhysics::METERS_TO_POINTS;
}

double Side(Vector2 a, Vector2 b, Vector2 c) {
    // The values are widened before they are subtracted, so float rounding does not blur the sign.
    // The result is twice the triangle's area: (0, 0), (2, 0), (0, 3) gives 6.
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

bool DoSegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // A touching end makes one product 0, which fails here and is left to IsOnSegment, as are
    // overlaps along one line.
    const bool doCross = Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
    return doCross || IsOnSegment(a, c, d) || IsOnSegment(b, c, d) || IsOnSegment(c, a, b) || IsOnSegment(d, a, b);
}

double SignedArea(const Polygon& polygon) {
    double area = 0;
    // Adds up a fan of triangles around corner 0. Fewer than three corners give 0.
    for (std::size_t i = 2; i < polygon.size(); i++)
        area += Side(polygon[0], polygon[i - 1], polygon[i]) / 2;
    return area;
}

bool CheckIfSimple(const Polygon& polygon) {
    const double area = SignedArea(polygon);
    // This also stops outlines with fewer than three corners, so count - 1 below cannot wrap. NaN
    // is not equal to 0 and needs the second test.
    if (area == 0 || !std::isfinite(area))
        return false;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; i++) {
        // The first and the last edge are neighbours too.
        for (std::size_t j = i + 2; j < (i == 0 ? count - 1 : count); j++) {
            // Only the last edge wraps round: i + 1 is below j and so within the outline.
            if (DoSegmentsMeet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count]))
                return false;
        }
    }
    return true;
}

void RequireSimple(const Polygon& polygon) {
    if (!CheckIfSimple(polygon))
        throw VexloException("A polygon must enclose an area and must not cross or touch itself");
}

bool CheckIfConvex(const Polygon& polygon) {
    const double winding = SignedArea(polygon);
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; i++) {
        // Multiplying by the winding makes the test work in both directions. Three corners in line
        // give 0 and pass.
        if (Side(polygon[i], polygon[(i + 1) % count], polygon[(i + 2) % count]) * winding < 0)
            return false;
    }
    // A five-pointed star drawn in one stroke turns the same way at each corner, so the turns
    // alone do not prove convexity.
    return CheckIfSimple(polygon);
}

std::vector<int> Triangulate(const Polygon& polygon) {
    RequireSimple(polygon);
    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    // IsEar accepts only left turns, so a clockwise outline is walked backwards.
    if (SignedArea(polygon) < 0)
        std::ranges::reverse(ring);

    std::vector<int> triangles;
    // Each round cuts off one corner, so n corners give n - 2 triangles. A unit square from (0, 0)
    // gives 3, 0, 1 and then 3, 1, 2.
    while (ring.size() >= 3) {
        std::size_t place = 0;
        while (place < ring.size() && !IsEar(polygon, ring, CornerOf(ring, place)))
            place++;
        // With no ear left the ring would never shrink, and the loop would not end.
        if (place == ring.size())
            throw VexloException("A polygon is too thin to be triangulated");
        std::ranges::copy(CornerOf(ring, place), std::back_inserter(triangles));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(place));
    }
    return triangles;
}

} // namespace FPUtils
