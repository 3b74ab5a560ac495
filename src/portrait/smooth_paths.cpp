#include "portrait/smooth_paths.hpp"

#include <array>

namespace {

// The segment from points[i] to points[i + 1] of a Catmull-Rom spline, as one quadratic Bézier
// close to the spline's cubic: its control point is where the cubic's two would meet, (3c1 - p0 +
// 3c2 - p3) / 4. Two numbers fewer a segment than the cubic, for a curve that looks the same.
// `at(k)` gives point k, with the ends or the wrap decided by the caller.
template <typename At>
void put_spline_segment(svg_out& svg, const At& at, int i) {
    const point from = at(i);
    const point to = at(i + 1);
    const point first = from + scaled(to - at(i - 1), 1, 6);
    const point second = to - scaled(at(i + 2) - from, 1, 6);
    const point sum = first + first + first + second + second + second - from - to;
    quad_to(svg, {sum.x / 4, sum.y / 4}, to);
}

// One side of a tube, from its first point (where the path is) to its last: a quadratic Bézier
// through each point but the last in twos, so a bent joint in the middle of a pair stays smooth,
// and a straight line for a last odd one.
void put_side(svg_out& svg, std::span<const point> points) {
    const std::size_t last = points.size() - 1;
    std::size_t at = 0;
    for (; at + 2 <= last; at += 2) {
        const point through = points[at + 1];
        const point ends = points[at] + points[at + 2];
        quad_to(svg, through + through - point{ends.x / 2, ends.y / 2}, points[at + 2]);
    }
    if (at < last) line_to(svg, points[last]);
}

}  // namespace

void put_tube(svg_out& svg, const tube& shape) {
    const tube_sides sides = sides_of(shape);
    const int last = shape.count - 1;
    const auto count = static_cast<std::size_t>(shape.count);
    // Each end is a half circle between the two sides. Its radius is written a little short of
    // half the width: a radius too short to join two points is widened to exactly half the
    // distance between them, which centres the end on its node however far the sides lie. One a
    // shade too long would move its centre well off the node, and the end would bulge or flatten.
    move_to(svg, sides.left[0]);
    put_side(svg, {sides.left.data(), count});
    arc_to(svg, percent(shape.nodes[last].half_width, 90), false, sides.right[0]);
    put_side(svg, {sides.right.data(), count});
    arc_to(svg, percent(shape.nodes[0].half_width, 90), false, sides.left[0]);
    put_text(svg, "Z");
}

void put_smooth_loop(svg_out& svg, std::span<const point> points) {
    const int count = static_cast<int>(points.size());
    move_to(svg, points[0]);
    const auto at = [&](int k) { return points[(k + count) % count]; };
    for (int i = 0; i < count; ++i) put_spline_segment(svg, at, i);
    put_text(svg, "Z");
}
