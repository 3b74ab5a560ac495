#pragma once

#include <array>

#include "portrait/geometry.hpp"

// The shape most of a body is built from: a torso, a neck, a head, a tail, each leg and
// tentacle is a tube, a line of nodes with a width at each, outlined by smooth curves and closed
// by round ends. Drawn all in one colour and outlined together, they read as one body.

struct tube_node {
    point at;
    int half_width = 0;
};

struct tube {
    std::array<tube_node, 7> nodes{};
    int count = 0;
};

void add_node(tube& shape, point at, int half_width);

inline point tube_end(const tube& shape) {
    return shape.nodes[shape.count - 1].at;
}

// The direction of the tube at its end, in degrees: where an end piece (a foot, a hand) points.
int end_angle(const tube& shape);

// A tube of nodes along a gentle curve: from `from` at `angle` degrees, turning `curl` degrees
// in all, `length` long, its width going from `root_width` to `tip_width`.
tube curling_tube(point from, int angle, int curl, int length, int root_width, int tip_width,
                  int nodes);
