/*
 * Turns points into SVG path data. Open and closed Catmull-Rom curves are written as cubic
 * Béziers. A tube is outlined along its left side, round an arc at its far end, back along its
 * right side, and round an arc at its start. A tube's nodes are filled in order with add_node.
 * put_tube keeps its side points in arrays of seven. end_angle needs at least two nodes.
 */
#include "report/portrait_shapes.hpp"

#include <cassert>

namespace {

// The tangent at node i: along the line through its neighbours.
point tangent(const tube& shape, int i) {
    // At the first node the node itself stands in for the missing neighbour, and likewise at the
    // last, so the end tangents follow the first and last segments.
    const point before = shape.nodes[i > 0 ? i - 1 : 0].at;
    const point after = shape.nodes[i + 1 < shape.count ? i + 1 : i].at;
    return normalised(after - before);
}

// The segment from points[i] to points[i + 1] of a Catmull-Rom spline, as a cubic Bézier;
// `at(k)` gives point k, with the ends or the wrap decided by the caller.
template <typename At>
void put_spline_segment(svg_out& svg, const At& at, int i) {
    const point from = at(i);
    const point to = at(i + 1);
    // Each control point lies a sixth of the neighbours' difference from its end. With from (0,0),
    // to (6,0) and at(i-1) = (-6,0), first = (0,0) + (12,0)/6 = (2,0).
    const point first = from + scaled(to - at(i - 1), 1, 6);
    const point second = to - scaled(at(i + 2) - from, 1, 6);
    curve_to(svg, first, second, to);
}

}  // namespace

void add_node(tube& shape, point at, int half_width) {
    // count is the next free slot, and it is raised after the write.
    assert(shape.count < static_cast<int>(shape.nodes.size()));
    shape.nodes[shape.count++] = {at, half_width};
}

// The direction in degrees of the last segment, from the second-to-last node to the last.
int end_angle(const tube& shape) {
    return angle_of(shape.nodes[shape.count - 2].at, shape.nodes[shape.count - 1].at);
}

void put_tube(svg_out& svg, const tube& shape) {
    std::array<point, 7> left;
    std::array<point, 7> right;
    const int last = shape.count - 1;
    for (int i = 0; i <= last; ++i) {
        // The tangent is unit long, so scaling its quarter turn by half_width/unit gives a
        // sideways offset of half_width.
        const point side = scaled(quarter_turn(tangent(shape, i)), shape.nodes[i].half_width, unit);
        left[i] = shape.nodes[i].at + side;
        // The right side is stored reversed, so the outline runs out along the left and back along
        // the right.
        right[last - i] = shape.nodes[i].at - side;
    }
    put_smooth_line(svg, {left.data(), static_cast<std::size_t>(shape.count)});
    // The far cap: an arc of the last half-width from the end of the left side to the start of the
    // reversed right side.
    arc_to(svg, shape.nodes[last].half_width, false, right[0]);
    for (int i = 0; i < last; ++i) {
        put_spline_segment(
            svg, [&](int k) { return right[k < 0 ? 0 : (k > last ? last : k)]; }, i);
    }
    // The start cap closes the outline back to where the left side began.
    arc_to(svg, shape.nodes[0].half_width, false, left[0]);
    put_text(svg, "Z");
}

void put_smooth_line(svg_out& svg, std::span<const point> points) {
    const int last = static_cast<int>(points.size()) - 1;
    move_to(svg, points[0]);
    // Clamping repeats the end points, so the first and last segments use the end point itself as
    // their outer neighbour.
    const auto at = [&](int k) { return points[k < 0 ? 0 : (k > last ? last : k)]; };
    for (int i = 0; i < last; ++i) put_spline_segment(svg, at, i);
}

void put_smooth_loop(svg_out& svg, std::span<const point> points) {
    const int count = static_cast<int>(points.size());
    move_to(svg, points[0]);
    // count is added before %, so k = -1 wraps to the last point; count and count + 1 wrap to the
    // first two points.
    const auto at = [&](int k) { return points[(k + count) % count]; };
    // There are count segments, and the last one runs from the final point back to the first, so
    // the loop closes smoothly.
    for (int i = 0; i < count; ++i) put_spline_segment(svg, at, i);
    put_text(svg, "Z");
}
