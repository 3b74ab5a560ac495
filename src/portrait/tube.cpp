#include "portrait/tube.hpp"

#include <algorithm>
#include <cstdint>

#include "portrait/fixed_list.hpp"

namespace {

// The direction at node i: along the line through its neighbours, at any length.
point along_at(const tube& shape, int i) {
    const point before = shape.nodes[i > 0 ? i - 1 : 0].at;
    const point after = shape.nodes[i + 1 < shape.count ? i + 1 : i].at;
    return after - before;
}

// Node i moved half its width to its left, square to the direction there (give or take the six
// percent a direction is good to, which the outline can spare: a portrait has a few hundred
// nodes, and an exact length for each would take a root).
point side_at(const tube& shape, int i) {
    return scaled(quarter_turn(normalised(along_at(shape, i))), shape.nodes[i].half_width, unit);
}

// The largest y of the round end at node `i`, half a circle between the two sides there,
// centred between them, facing `outward`.
int lowest_on_end(const tube_sides& sides, int count, int i, point outward) {
    const point left = sides.left[i];
    const point right = sides.right[count - 1 - i];
    const point centre = between(left, right, 1, 2);
    // it reaches straight down when it faces downwards at all
    if (outward.y > 0) return centre.y + distance(left, right) / 2;
    return std::max(left.y, right.y);
}

// The largest y of a quadratic Bézier from y0 through control cy to y2.
int lowest_on_curve(int y0, int cy, int y2) {
    int lowest = std::max(y0, y2);
    const std::int64_t a = std::int64_t{y0} - 2 * std::int64_t{cy} + y2;
    const std::int64_t b = std::int64_t{cy} - y0;
    // y(t) = y0 + 2bt + at^2 turns at t = -b / a, where it is y0 - b^2 / a
    const bool turns_within = a > 0 ? b < 0 && -b < a : a < 0 && b > 0 && b < -a;
    if (turns_within) lowest = std::max(lowest, static_cast<int>(y0 - b * b / a));
    return lowest;
}

// The largest y along one side, drawn as put_tube draws it: a quadratic curve through every
// point but the last in twos, and a straight line to a last odd one.
int lowest_on_side(const std::array<point, tube_nodes>& points, int count) {
    int lowest = points[0].y;
    int at = 0;
    for (; at + 2 <= count - 1; at += 2) {
        const point through = points[at + 1];
        const int control = 2 * through.y - (points[at].y + points[at + 2].y) / 2;
        lowest = std::max(lowest, lowest_on_curve(points[at].y, control, points[at + 2].y));
    }
    return std::max(lowest, points[count - 1].y);
}

}  // namespace

void add_node(tube& shape, point at, int half_width) {
    appended(shape.nodes, shape.count, "a tube's nodes") = {at, half_width};
}

int end_angle(const tube& shape) {
    return angle_of(shape.nodes[shape.count - 2].at, shape.nodes[shape.count - 1].at);
}

tube curling_tube(point from, int angle, int curl, int length, int root_width, int tip_width,
                  int nodes) {
    tube shape;
    const int steps = nodes - 1;
    point at = from;
    for (int k = 0; k <= steps; ++k) {
        add_node(shape, at, root_width + (tip_width - root_width) * k / steps);
        at = polar(at, length / steps, angle + curl * k / steps);
    }
    return shape;
}

tube_sides sides_of(const tube& shape) {
    tube_sides sides;
    const int last = shape.count - 1;
    for (int i = 0; i <= last; ++i) {
        const point side = side_at(shape, i);
        sides.left[i] = shape.nodes[i].at + side;
        sides.right[last - i] = shape.nodes[i].at - side;
    }
    return sides;
}

int lowest_outline_point(const tube& shape) {
    const tube_sides sides = sides_of(shape);
    int lowest =
        std::max(lowest_on_side(sides.left, shape.count), lowest_on_side(sides.right, shape.count));
    const point backward = along_at(shape, 0);
    lowest = std::max(lowest, lowest_on_end(sides, shape.count, 0, {-backward.x, -backward.y}));
    return std::max(lowest, lowest_on_end(sides, shape.count, shape.count - 1,
                                          along_at(shape, shape.count - 1)));
}
