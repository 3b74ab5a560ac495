#pragma once

#include <array>
#include <cstddef>

#include "portrait/geometry.hpp"

// The shape most of a body is built from: a torso, a neck, a head, a tail, each leg and
// tentacle is a tube, a line of nodes with a width at each, outlined by smooth curves and closed
// by round ends. Drawn all in one colour and outlined together, they read as one body.

struct tube_node {
    point at;
    int half_width = 0;
};

// The most nodes a tube has.
inline constexpr std::size_t tube_nodes = 7;

struct tube {
    std::array<tube_node, tube_nodes> nodes{};
    int count = 0;
};

void add_node(tube& shape, point at, int half_width);

inline point tube_end(const tube& shape) {
    return shape.nodes[shape.count - 1].at;
}

// The direction of the tube at its end, in degrees: where an end piece (a foot, a hand) points.
int end_angle(const tube& shape);

// The points of a tube's outline: each node moved half its width to either side (give or take
// six percent), square to the line through its neighbours. `left` runs from the first node to
// the last, `right` back from the last to the first; the outline is drawn along them, with round
// ends between the two sides.
struct tube_sides {
    std::array<point, tube_nodes> left{};
    std::array<point, tube_nodes> right{};
};

tube_sides sides_of(const tube& shape);

// The lowest point (the largest y) of the outline drawn along the sides.
int lowest_outline_point(const tube& shape);

// A tube of nodes along a gentle curve: from `from` at `angle` degrees, turning `curl` degrees
// in all, `length` long, its width going from `root_width` to `tip_width`.
tube curling_tube(point from, int angle, int curl, int length, int root_width, int tip_width,
                  int nodes);
