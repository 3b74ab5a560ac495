#include "portrait/smooth_paths.hpp"

#include <array>

namespace {

// The tangent at node i: along the line through its neighbours.
point tangent(const tube& shape, int i) {
    const point before = shape.nodes[i > 0 ? i - 1 : 0].at;
    const point after = shape.nodes[i + 1 < shape.count ? i + 1 : i].at;
    return normalised(after - before);
}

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
    constexpr std::size_t most = std::tuple_size_v<decltype(tube::nodes)>;
    std::array<point, most> left;
    std::array<point, most> right;
    const int last = shape.count - 1;
    for (int i = 0; i <= last; ++i) {
        const point side = scaled(quarter_turn(tangent(shape, i)), shape.nodes[i].half_width, unit);
        left[i] = shape.nodes[i].at + side;
        right[last - i] = shape.nodes[i].at - side;
    }
    move_to(svg, left[0]);
    put_side(svg, {left.data(), static_cast<std::size_t>(shape.count)});
    arc_to(svg, shape.nodes[last].half_width, false, right[0]);
    put_side(svg, {right.data(), static_cast<std::size_t>(shape.count)});
    arc_to(svg, shape.nodes[0].half_width, false, left[0]);
    put_text(svg, "Z");
}

void put_smooth_loop(svg_out& svg, std::span<const point> points) {
    const int count = static_cast<int>(points.size());
    move_to(svg, points[0]);
    const auto at = [&](int k) { return points[(k + count) % count]; };
    for (int i = 0; i < count; ++i) put_spline_segment(svg, at, i);
    put_text(svg, "Z");
}
